// The object picker's point pick, bound into the drawings.
#include "model/menus/sheet_point_pick.h"

#include "drawings/wall_developments.h"
#include "model/menus/pick_object.h"

namespace model {

bool PickSheetPoint(graphics::Point3& point) {
  unsigned char key = 0;
  int number = kPickGivenUp;
  PickObject(kPickPoint, number, point.x, point.y, point.z, key);
  return number == kPickedPoint;
}

void BindDrawingPickers() { drawings::PickSheetPoint = PickSheetPoint; }

}  // namespace model
