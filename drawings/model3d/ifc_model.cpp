// The IFC4 file of the house; see ifc_model.h.
#include "drawings/model3d/ifc_model.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "base/code_pages.h"
#include "drawings/labels.h"
#include "model/geometry.h"
#include "model/log_inputs.h"

namespace drawings {

namespace {

// Half width of the shaded section at its centre height, in half widths: the
// gross volume is that of the hexagonal section the faces bound.
constexpr double kWaist = 1.4;

// 128 bits from the identity: two 64-bit FNV-1a hashes of different seeds,
// each mixed to spread every input bit.
std::array<std::uint64_t, 2> Hash128(std::string_view text) {
  // Both lanes read every byte the same way and differ only in their starting value, so one pass
  // gives two different 64-bit results. The same text always gives the same 128 bits, which keeps
  // each element's GUID the same from one export to the next.
  std::array<std::uint64_t, 2> h = {14695981039346656037ull, 0x6a09e667f3bcc908ull};
  for (const char c : text) {
    for (std::uint64_t& v : h) v = (v ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  for (std::uint64_t& v : h) {
    v ^= v >> 33;
    v *= 0xff51afd7ed558ccdull;
    v ^= v >> 33;
    v *= 0xc4ceb9fe1a85ec53ull;
    v ^= v >> 33;
  }
  return h;
}

// A STEP string: quotes doubled, backslashes doubled, everything outside
// ASCII as \X2\ UTF-16 hex \X0\.
void AppendStepString(std::string& out, std::string_view utf8) {
  out += '\'';
  bool wide = false;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    char32_t code = c;
    std::size_t length = 1;
    if (c >= 0xF0 && i + 3 < utf8.size() + 0) {
      code = ((c & 0x07u) << 18) | ((utf8[i + 1] & 0x3Fu) << 12) | ((utf8[i + 2] & 0x3Fu) << 6) |
             (utf8[i + 3] & 0x3Fu);
      length = 4;
    } else if (c >= 0xE0 && i + 2 < utf8.size()) {
      code = ((c & 0x0Fu) << 12) | ((utf8[i + 1] & 0x3Fu) << 6) | (utf8[i + 2] & 0x3Fu);
      length = 3;
    } else if (c >= 0xC0 && i + 1 < utf8.size()) {
      code = ((c & 0x1Fu) << 6) | (utf8[i + 1] & 0x3Fu);
      length = 2;
    }
    // `i` moves past the whole sequence before the output is chosen, so the `continue` below
    // cannot skip that step.
    i += length;
    if (code >= 0x20 && code < 0x7F) {
      if (wide) out += "\\X0\\";
      wide = false;
      // A quote becomes two quotes and a backslash two backslashes, so the reader neither ends the
      // string nor starts an escape early. Any open run was closed just above, so this character
      // lands outside it.
      if (code == '\'') out += '\'';
      if (code == '\\') out += '\\';
      out += static_cast<char>(code);
      continue;
    }
    // Each UTF-16 unit is four upper-case hex digits, highest nibble first: U+0414 gives 0414.
    if (!wide) out += "\\X2\\";
    wide = true;
    constexpr char kHex[] = "0123456789ABCDEF";
    const auto unit = [&](unsigned v) {
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(v >> shift) & 15u];
    };
    // Code points above U+FFFF become a surrogate pair. For U+1F600, v is 0xF600, which gives D83D
    // and then DE00.
    if (code > 0xFFFF) {
      const char32_t v = code - 0x10000;
      unit(0xD800u + static_cast<unsigned>(v >> 10));
      unit(0xDC00u + static_cast<unsigned>(v & 0x3FF));
    } else {
      unit(static_cast<unsigned>(code));
    }
  }
  // A string that ends in non-ASCII text still closes its run before the final quote.
  if (wide) out += "\\X0\\";
  out += '\'';
}

// A STEP real with at most six decimals (micrometres for lengths).
void AppendReal(std::string& out, double value) {
  // Magnitudes under half a micrometre become an exact 0, so a tiny negative value prints as "0."
  // rather than "-0.". A negative zero also lands here and turns positive.
  if (std::fabs(value) < 5e-7) value = 0.0;
  char text[48];
  const auto [end, ec] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
  // Trailing zeros are then trimmed from the fixed six-decimal text. For example, 1.25 is
  // "1.250000" and goes out as "1.25", and 2.0 goes out as "2.". The point is not a '0', so it
  // stops the trimming.
  std::string_view s(text, ec == std::errc{} ? static_cast<std::size_t>(end - text) : 0);
  while (!s.empty() && s.back() == '0') s.remove_suffix(1);
  out += s;  // keeps the point: "1." is a real
}

void AppendInteger(std::string& out, long long value) { out += std::to_string(value); }

// The lines of the DATA section, numbered as they are added.
class StepWriter {
 public:
  // Starts entity #n and returns n; the text that follows is its body,
  // closed by End().
  int Begin(std::string_view type) {
    // Ids count up from 1 in writing order. Every entity writes into the one string, so any entity
    // this one refers to must be begun and ended before this Begin. An entity started between
    // Begin and End would splice its text into this one's arguments.
    ++count_;
    out_ += '#';
    AppendInteger(out_, count_);
    out_ += '=';
    out_ += type;
    out_ += '(';
    return count_;
  }
  void End() { out_ += ");\n"; }
  // The caller appends argument text and separators to this same string between Begin and End.
  std::string& Out() { return out_; }

  // Common shapes of arguments.
  void Ref(int id) {
    out_ += '#';
    AppendInteger(out_, id);
  }
  // Writes a parenthesised, comma-separated list; an empty vector gives "()".
  void Refs(const std::vector<int>& ids) {
    out_ += '(';
    for (std::size_t k = 0; k < ids.size(); ++k) {
      if (k > 0) out_ += ',';
      Ref(ids[k]);
    }
    out_ += ')';
  }
  // The GUID is derived from the identity text alone, so identical identity strings give identical
  // GUIDs.
  void Guid(std::string_view identity) { out_ += '\'' + IfcGuid(identity) + '\''; }
  void String(std::string_view utf8) { AppendStepString(out_, utf8); }

  // Point and Direction are complete entities that end themselves and return their ids. They may
  // only be called while no other entity is open.
  int Point(double x, double y, double z) {
    const int id = Begin("IFCCARTESIANPOINT");
    out_ += '(';
    AppendReal(out_, x);
    out_ += ',';
    AppendReal(out_, y);
    out_ += ',';
    AppendReal(out_, z);
    out_ += ')';
    End();
    return id;
  }
  int Direction(double x, double y, double z) {
    const int id = Begin("IFCDIRECTION");
    out_ += '(';
    AppendReal(out_, x);
    out_ += ',';
    AppendReal(out_, y);
    out_ += ',';
    AppendReal(out_, z);
    out_ += ')';
    End();
    return id;
  }

 private:
  std::string out_;
  int count_ = 0;
};

// Where the elements of the storey stand: a placement relative to it at
// (x, y, z) metres with X turned to the plan direction (dx, dy).
struct Frame {
  // Metres, relative to the storey once Spatial has set it. (dx, dy) is the plan direction of
  // local X, and local Z stays up. The default frame is the identity placement, which Placement
  // writes with the shared X axis.
  double x = 0.0, y = 0.0, z = 0.0;
  double dx = 1.0, dy = 0.0;
};

// Writes the whole DATA section in one pass. A second Write on the same object would append a
// second copy of everything, with new ids.
class IfcHouse {
 public:
  IfcHouse(const model::Project& project, const std::vector<LogMesh>& meshes)
      : project_(project), meshes_(meshes) {}

  std::string Write();

 private:
  void Context();
  void Spatial();
  int Placement(const Frame& f);
  int BodyShape(const std::vector<std::array<double, 3>>& points,
                const std::vector<std::uint32_t>& triangles, bool closed);
  int LogBody(const LogMesh& mesh, const Frame& f);
  void LogProperties(int element, int i);
  int Opening(int w, int k, int wall);
  int Dowel(int w, int k);

  // Held by reference, so the project and meshes must outlive the object; IfcModel uses it within
  // a single expression.
  const model::Project& project_;
  const std::vector<LogMesh>& meshes_;
  StepWriter step_;
  // Written once by Context and reused: every placement refers to zAxis_, and plain ones also
  // refer to xAxis_.
  int origin_ = 0, zAxis_ = 0, xAxis_ = 0;
  // body_ is referenced by each shape representation, and units_ and project_id_ by the project
  // and its aggregation. storeyPlacement_ stays 0 until Spatial sets it, which makes earlier
  // placements absolute.
  int body_ = 0, units_ = 0, project_id_ = 0, storeyPlacement_ = 0, storey_ = 0;
};

void IfcHouse::Context() {
  std::string& o = step_.Out();
  // Each unit is an SI unit with derived dimensions (*) and no prefix ($). Lengths are therefore
  // metres, matching the divisions by 100 from the program's centimetres throughout.
  const auto unit = [&](const char* type, const char* prefix, const char* name) {
    const int id = step_.Begin("IFCSIUNIT");
    o += "*,.";
    o += type;
    o += ".,";
    o += prefix;
    o += ",.";
    o += name;
    o += '.';
    step_.End();
    return id;
  };
  const std::vector<int> units = {
      unit("LENGTHUNIT", "$", "METRE"), unit("AREAUNIT", "$", "SQUARE_METRE"),
      unit("VOLUMEUNIT", "$", "CUBIC_METRE"), unit("PLANEANGLEUNIT", "$", "RADIAN")};
  units_ = step_.Begin("IFCUNITASSIGNMENT");
  step_.Refs(units);
  step_.End();
  // These world axes put the origin at zero, Z up and X along plan X.
  origin_ = step_.Point(0, 0, 0);
  zAxis_ = step_.Direction(0, 0, 1);
  xAxis_ = step_.Direction(1, 0, 0);
  const int axes = step_.Begin("IFCAXIS2PLACEMENT3D");
  step_.Ref(origin_);
  o += ',';
  step_.Ref(zAxis_);
  o += ',';
  step_.Ref(xAxis_);
  step_.End();
  const int model = step_.Begin("IFCGEOMETRICREPRESENTATIONCONTEXT");
  // Coordinate dimension 3, precision 1.E-05, and the axes above. The Body subcontext below refers
  // back to this context.
  o += "$,'Model',3,1.E-05,";
  step_.Ref(axes);
  o += ",$";
  step_.End();
  body_ = step_.Begin("IFCGEOMETRICREPRESENTATIONSUBCONTEXT");
  o += "'Body','Model',*,*,*,*,";
  step_.Ref(model);
  o += ",$,.MODEL_VIEW.,$";
  step_.End();
  // Refers to both the context and the unit assignment, so it is written after them. Its GUID
  // comes from the fixed identity "project".
  project_id_ = step_.Begin("IFCPROJECT");
  step_.Guid("project");
  o += ",$,'House',$,$,$,$,(";
  step_.Ref(model);
  o += "),";
  step_.Ref(units_);
  step_.End();
}

int IfcHouse::Placement(const Frame& f) {
  std::string& o = step_.Out();
  const int location = step_.Point(f.x, f.y, f.z);
  // Only an exact (1, 0) direction reuses xAxis_. Any other direction, even one within rounding of
  // it, writes a new IFCDIRECTION.
  const bool plain = f.dx == 1.0 && f.dy == 0.0;
  const int direction = plain ? xAxis_ : step_.Direction(f.dx, f.dy, 0.0);
  const int axes = step_.Begin("IFCAXIS2PLACEMENT3D");
  step_.Ref(location);
  o += ',';
  step_.Ref(zAxis_);
  o += ',';
  step_.Ref(direction);
  step_.End();
  const int placement = step_.Begin("IFCLOCALPLACEMENT");
  // Before Spatial sets storeyPlacement_, the placement has no parent ($). That is how site,
  // building and storey are placed; every later element is placed in the storey.
  if (storeyPlacement_ != 0) {
    step_.Ref(storeyPlacement_);
  } else {
    o += '$';
  }
  o += ',';
  step_.Ref(axes);
  step_.End();
  return placement;
}

void IfcHouse::Spatial() {
  std::string& o = step_.Out();
  // Site, building and storey all stand at the house's origin.
  const auto spatial = [&](const char* type, const char* identity, const char* name,
                           const char* tail) {
    // With the default frame this writes a location point, an axis placement and a local
    // placement, in that order, before the spatial element itself.
    const int placement = Placement({});
    const int id = step_.Begin(type);
    step_.Guid(identity);
    o += ",$,";
    o += name;
    o += ",$,$,";
    step_.Ref(placement);
    o += tail;
    step_.End();
    return id;
  };
  const int site = spatial("IFCSITE", "site", "'Site'", ",$,$,.ELEMENT.,$,$,$,$,$");
  const int building = spatial("IFCBUILDING", "building", "'Building'", ",$,$,.ELEMENT.,$,$,$");
  const int storey = spatial("IFCBUILDINGSTOREY", "storey", "'Storey'", ",$,$,.ELEMENT.,0.");
  storey_ = storey;
  // The storey's placement, just before it: the elements are placed in it.
  storeyPlacement_ = storey - 1;
  // Links one whole to one part; the three calls below chain project, site, building and storey.
  const auto aggregate = [&](const char* identity, int whole, int part) {
    step_.Begin("IFCRELAGGREGATES");
    step_.Guid(identity);
    o += ",$,$,$,";
    step_.Ref(whole);
    o += ",(";
    step_.Ref(part);
    o += ')';
    step_.End();
  };
  aggregate("project/site", project_id_, site);
  aggregate("site/building", site, building);
  aggregate("building/storey", building, storey);
}

// Writes four entities in order: the point list, the face set, the shape representation in the
// Body subcontext, and the product shape. It returns the last, which is the one elements refer to.
int IfcHouse::BodyShape(const std::vector<std::array<double, 3>>& points,
                        const std::vector<std::uint32_t>& triangles, bool closed) {
  std::string& o = step_.Out();
  const int list = step_.Begin("IFCCARTESIANPOINTLIST3D");
  o += '(';
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (k > 0) o += ',';
    o += '(';
    AppendReal(o, points[k][0]);
    o += ',';
    AppendReal(o, points[k][1]);
    o += ',';
    AppendReal(o, points[k][2]);
    o += ')';
  }
  o += ')';
  step_.End();
  const int faces = step_.Begin("IFCTRIANGULATEDFACESET");
  step_.Ref(list);
  // Opening boxes pass closed as true (.T.), and log bodies pass false.
  o += closed ? ",$,.T.,(" : ",$,.F.,(";
  // Indices are read three at a time; a trailing one or two indices are ignored.
  for (std::size_t k = 0; k + 2 < triangles.size(); k += 3) {
    if (k > 0) o += ',';
    o += '(';
    // Mesh indices count from 0 and the point list from 1, so mesh index 0 is written as 1.
    AppendInteger(o, triangles[k] + 1);
    o += ',';
    AppendInteger(o, triangles[k + 1] + 1);
    o += ',';
    AppendInteger(o, triangles[k + 2] + 1);
    o += ')';
  }
  o += "),$";
  step_.End();
  const int representation = step_.Begin("IFCSHAPEREPRESENTATION");
  step_.Ref(body_);
  o += ",'Body','Tessellation',(";
  step_.Ref(faces);
  o += ')';
  step_.End();
  const int shape = step_.Begin("IFCPRODUCTDEFINITIONSHAPE");
  o += "$,$,(";
  step_.Ref(representation);
  o += ')';
  step_.End();
  return shape;
}

// The log's faces in its own frame (metres), one point per position: the
// faces that meet at an edge share its points.
int IfcHouse::LogBody(const LogMesh& mesh, const Frame& f) {
  std::vector<std::array<double, 3>> points;
  // remap sends each mesh vertex to a point index. Mesh vertices differ by normal as well as
  // position, so one corner can appear several times. Here they collapse to one point per
  // position, and the normals are dropped.
  std::vector<std::uint32_t> remap(mesh.vertices.size());
  std::unordered_map<std::uint64_t, std::uint32_t> seen;
  for (std::size_t k = 0; k < mesh.vertices.size(); ++k) {
    const MeshVertex& v = mesh.vertices[k];
    // Mixes the float bit patterns of x, y and z. Different positions can share a key, so the
    // position itself is compared below.
    const std::uint64_t key =
        (std::uint64_t{std::bit_cast<std::uint32_t>(v.x)} * 0x9E3779B97F4A7C15ull) ^
        (std::uint64_t{std::bit_cast<std::uint32_t>(v.y)} << 21) ^
        std::uint64_t{std::bit_cast<std::uint32_t>(v.z)};
    // Converts centimetres to metres, then makes the point relative to the frame origin and turns
    // it into the frame's axes. With f at (1, 1) and direction (0, 1), a vertex at (1 m, 3 m)
    // gives wx 0 and wy 2, so local (2, 0). Z is only shifted.
    const double wx = v.x / 100.0 - f.x;
    const double wy = v.y / 100.0 - f.y;
    const std::array<double, 3> p = {wx * f.dx + wy * f.dy, -wx * f.dy + wy * f.dx,
                                     v.z / 100.0 - f.z};
    auto [it, added] = seen.try_emplace(key, static_cast<std::uint32_t>(points.size()));
    // On a key clash with a different position, the entry is moved to a new point, so the key then
    // leads to the newer position.
    if (!added && points[it->second] != p) {
      // A different position under the same key: kept apart.
      it->second = static_cast<std::uint32_t>(points.size());
      added = true;
    }
    if (added) points.push_back(p);
    remap[k] = it->second;
  }
  std::vector<std::uint32_t> triangles;
  triangles.reserve(mesh.indices.size());
  for (const std::uint32_t i : mesh.indices) triangles.push_back(remap[i]);
  // Passed as not closed (.F.).
  return BodyShape(points, triangles, false);
}

void IfcHouse::LogProperties(int element, int i) {
  std::string& o = step_.Out();
  const model::Log& log = project_.logs[i];
  // The prefix for this log's property set, quantity set and their two relations; the suffixes
  // keep the four GUIDs apart.
  const std::string id = "log/" + std::to_string(i);
  // Writes one named property, with `write` adding the value inside the type's parentheses. Each
  // property is complete before the next one begins. The braced list below is evaluated left to
  // right, so the ids follow its order.
  const auto single = [&](const char* name, const char* type, auto write) {
    const int p = step_.Begin("IFCPROPERTYSINGLEVALUE");
    o += '\'';
    o += name;
    o += "',$,";
    o += type;
    o += '(';
    write();
    o += "),$";
    step_.End();
    return p;
  };
  const std::string label = base::Cp866ToUtf8(LogLabel(project_, i));
  // Uses the absolute value because a reversed beam has a negative length. Both the Length
  // property and the quantities use it.
  const double length = std::fabs(double{log.length}) / 100.0;
  const double width = log.sectionWidth / 100.0;
  const double height = log.courseHeight / 100.0;
  std::vector<int> properties = {
      single("Label", "IFCLABEL", [&] { step_.String(label); }),
      single("Course", "IFCINTEGER", [&] { AppendInteger(o, log.course); }),
      single("SectionWidth", "IFCPOSITIVELENGTHMEASURE", [&] { AppendReal(o, width); }),
      single("CourseHeight", "IFCPOSITIVELENGTHMEASURE", [&] { AppendReal(o, height); }),
      single("Length", "IFCLENGTHMEASURE", [&] { AppendReal(o, length); }),
      single("Group", "IFCINTEGER", [&] { AppendInteger(o, log.sameAs); }),
      single("BlankNumber", "IFCINTEGER", [&] { AppendInteger(o, log.blankNumber); }),
  };
  const int set = step_.Begin("IFCPROPERTYSET");
  step_.Guid(id + "/properties");
  o += ",$,'Kelmira_Log',$,";
  step_.Refs(properties);
  step_.End();
  const auto relate = [&](const std::string& identity, int definition) {
    step_.Begin("IFCRELDEFINESBYPROPERTIES");
    step_.Guid(identity);
    o += ",$,$,$,(";
    step_.Ref(element);
    o += "),";
    step_.Ref(definition);
    step_.End();
  };
  relate(id + "/properties/relation", set);

  // The hexagonal section of the faces (a half log has one half of it).
  const double section = (1.0 + kWaist) * width * height / (log.edgeHalf != 0 ? 2.0 : 1.0);
  const int lengthQ = step_.Begin("IFCQUANTITYLENGTH");
  o += "'Length',$,$,";
  AppendReal(o, length);
  o += ",$";
  step_.End();
  const int volumeQ = step_.Begin("IFCQUANTITYVOLUME");
  o += "'GrossVolume',$,$,";
  AppendReal(o, section * length);
  o += ",$";
  step_.End();
  const int quantities = step_.Begin("IFCELEMENTQUANTITY");
  step_.Guid(id + "/quantities");
  o += ",$,'Kelmira_LogQuantities',$,$,";
  step_.Refs({lengthQ, volumeQ});
  step_.End();
  relate(id + "/quantities/relation", quantities);
}

int IfcHouse::Opening(int w, int k, int wall) {
  std::string& o = step_.Out();
  const model::Wall& data = project_.walls[w];
  const model::Opening& opening = data.openings[k];
  const model::OpeningSize size = model::OpeningSizeOf(project_, opening);
  const model::WallFrame frame = model::LogWallFrame(project_, w);
  // The origin lies on the wall's frame line at the opening's offset along it, at sill height,
  // with local X along the wall.
  const Frame f{(frame.x1 + opening.offset * frame.dirX) / 100.0,
                (frame.y1 + opening.offset * frame.dirY) / 100.0, opening.sillHeight / 100.0,
                frame.dirX, frame.dirY};
  const std::string id = "wall/" + std::to_string(w) + "/opening/" + std::to_string(k);
  // A box through the whole wall: the width along it, the height up, twice
  // the section width across.
  const double a = std::max(0.0, double{size.width}) / 100.0;
  const double h = std::max(0.0, double{size.height}) / 100.0;
  const double t = data.sectionWidth / 100.0;
  const int placement = Placement(f);
  int shape = 0;
  // A zero or negative width or height gives no shape. The element and its void relation are still
  // written, with $ for the representation.
  if (a > 0.0 && h > 0.0) {
    // Corners 0 to 3 form the bottom at sill height and 4 to 7 the top. y spans minus to plus the
    // section width, so the box reaches a section width past each side of the wall line.
    const std::vector<std::array<double, 3>> box = {{0, -t, 0}, {a, -t, 0}, {a, t, 0}, {0, t, 0},
                                                    {0, -t, h}, {a, -t, h}, {a, t, h}, {0, t, h}};
    // Two triangles per box face, each counter-clockwise seen from outside. The order is bottom,
    // top, then the sides at y = −t, x = a, y = t and x = 0.
    const std::vector<std::uint32_t> triangles = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7,
                                                  0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5,
                                                  2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    shape = BodyShape(box, triangles, true);
  }
  const int element = step_.Begin("IFCOPENINGELEMENT");
  step_.Guid(id);
  o += ",$,";
  step_.String("Opening " + std::to_string(k));
  o += ",$,$,";
  step_.Ref(placement);
  o += ',';
  if (shape != 0) {
    step_.Ref(shape);
  } else {
    o += '$';
  }
  o += ",$,.OPENING.";
  step_.End();
  // The opening cuts the wall element passed in, not its logs, so that wall must already be
  // written.
  step_.Begin("IFCRELVOIDSELEMENT");
  step_.Guid(id + "/voids");
  o += ",$,$,$,";
  step_.Ref(wall);
  o += ',';
  step_.Ref(element);
  step_.End();
  return element;
}

int IfcHouse::Dowel(int w, int k) {
  std::string& o = step_.Out();
  const model::Dowel& dowel = project_.walls[w].dowels[k];
  const model::WallFrame frame = model::LogWallFrame(project_, w);
  // Placed like an opening: on the wall line at the dowel's offset, at its bottom height, facing
  // along the wall.
  const Frame f{(frame.x1 + dowel.offset * frame.dirX) / 100.0,
                (frame.y1 + dowel.offset * frame.dirY) / 100.0, dowel.bottomHeight / 100.0,
                frame.dirX, frame.dirY};
  const int placement = Placement(f);
  const int element = step_.Begin("IFCMECHANICALFASTENER");
  step_.Guid("wall/" + std::to_string(w) + "/dowel/" + std::to_string(k));
  o += ",$,";
  step_.String("Dowel " + std::to_string(k));
  o += ",$,$,";
  step_.Ref(placement);
  o += ",$,$,$,";
  // Top minus bottom height in metres, never negative. For example, 120 cm to 150 cm gives 0.3.
  AppendReal(o, std::max(0.0, double{dowel.topHeight} - dowel.bottomHeight) / 100.0);
  o += ",.DOWEL.";
  step_.End();
  return element;
}

std::string IfcHouse::Write() {
  Context();
  Spatial();
  std::string& o = step_.Out();
  // wallIds and parts are indexed by wall number from 1; slot 0 is unused.
  const int walls = std::clamp(project_.nWalls, 0, model::kMaxWalls);
  std::vector<int> contained;
  std::vector<int> wooden;
  std::vector<int> wallIds(static_cast<std::size_t>(walls) + 1, 0);
  for (int w = 1; w <= walls; ++w) {
    const model::WallFrame frame = model::LogWallFrame(project_, w);
    // Each wall is placed at its start point at floor level. A wall frame with no direction gets X
    // (1, 0), so no zero direction is written.
    const int placement =
        Placement({frame.x1 / 100.0, frame.y1 / 100.0, 0.0,
                   frame.dirX == 0.0f && frame.dirY == 0.0f ? 1.0 : frame.dirX, frame.dirY});
    const int wall = step_.Begin("IFCWALL");
    step_.Guid("wall/" + std::to_string(w));
    o += ",$,";
    step_.String(base::Cp866ToUtf8(WallLabel(project_, w).spanLabel));
    o += ",$,$,";
    step_.Ref(placement);
    o += ",$,$,.ELEMENTEDWALL.";
    step_.End();
    wallIds[static_cast<std::size_t>(w)] = wall;
    contained.push_back(wall);
  }
  std::vector<std::vector<int>> parts(static_cast<std::size_t>(walls) + 1);
  for (const LogMesh& mesh : meshes_) {
    const int i = mesh.log;
    // Meshes that name no log of the project are skipped.
    if (i < 1 || i > project_.nLogs) continue;
    model::LogFrame lf = model::LogGeometry(project_, i);
    // A reversed beam runs back from its start, so the origin moves to its far end and the beam
    // then lies along +X of its own frame. For example, length −300 cm with direction (1, 0) from
    // x 500 moves the origin to x 200. LogBody turns the vertices with this same frame.
    if (lf.length < 0.0f) {
      lf.x += lf.length * lf.dirX;
      lf.y += lf.length * lf.dirY;
    }
    const Frame f{lf.x / 100.0, lf.y / 100.0, lf.z / 100.0, lf.dirX, lf.dirY};
    const int placement = Placement(f);
    // A log with no triangles still becomes an element, with $ for its shape.
    const int shape = mesh.indices.empty() ? 0 : LogBody(mesh, f);
    // A wall number outside 1..walls (0 for a beam) makes an IFCBEAM contained directly in the
    // storey. Any other log becomes an IFCMEMBER aggregated into its wall, which is why parts can
    // be indexed by mesh.wall.
    const bool beam = mesh.wall < 1 || mesh.wall > walls;
    const int element = step_.Begin(beam ? "IFCBEAM" : "IFCMEMBER");
    step_.Guid("log/" + std::to_string(i));
    o += ",$,";
    step_.String(mesh.label);
    o += beam ? ",$,'Beam'," : ",$,'Log',";
    step_.Ref(placement);
    o += ',';
    if (shape != 0) {
      step_.Ref(shape);
    } else {
      o += '$';
    }
    o += ',';
    // The tag holds the log number as text.
    step_.String(std::to_string(i));
    o += beam ? ",.BEAM." : ",.MEMBER.";
    step_.End();
    LogProperties(element, i);
    wooden.push_back(element);
    if (beam) {
      contained.push_back(element);
    } else {
      parts[static_cast<std::size_t>(mesh.wall)].push_back(element);
    }
  }
  // A wall's logs are aggregated under it only when it has any. Its openings and dowels come after
  // all walls are written, so the wall id they refer to exists.
  for (int w = 1; w <= walls; ++w) {
    const std::vector<int>& members = parts[static_cast<std::size_t>(w)];
    if (!members.empty()) {
      step_.Begin("IFCRELAGGREGATES");
      step_.Guid("wall/" + std::to_string(w) + "/logs");
      o += ",$,$,$,";
      step_.Ref(wallIds[static_cast<std::size_t>(w)]);
      o += ',';
      step_.Refs(members);
      step_.End();
    }
    const model::Wall& wall = project_.walls[w];
    const int openings = std::clamp(wall.nOpenings, 0, model::kMaxOpenings);
    for (int k = 1; k <= openings; ++k) {
      // Openings of kind kLogSplit get no opening element.
      if (wall.openings[k].openingKind == model::kLogSplit) continue;
      Opening(w, k, wallIds[static_cast<std::size_t>(w)]);
    }
    const int dowels = std::clamp(wall.nDowels, 0, model::kMaxDowels);
    for (int k = 1; k <= dowels; ++k) {
      const int dowel = Dowel(w, k);
      contained.push_back(dowel);
      wooden.push_back(dowel);
    }
  }
  // One containment holds the walls, beams and dowels. Logs in walls are reached through their
  // wall, and openings through their void relation.
  if (!contained.empty()) {
    step_.Begin("IFCRELCONTAINEDINSPATIALSTRUCTURE");
    step_.Guid("storey/contents");
    o += ",$,$,$,";
    step_.Refs(contained);
    o += ',';
    step_.Ref(storey_);
    step_.End();
  }
  // One wood material is associated with every log, beam and dowel, and it is written only when at
  // least one exists.
  if (!wooden.empty()) {
    const int material = step_.Begin("IFCMATERIAL");
    o += "'Wood',$,'Wood'";
    step_.End();
    step_.Begin("IFCRELASSOCIATESMATERIAL");
    step_.Guid("material/wood");
    o += ",$,$,$,";
    step_.Refs(wooden);
    o += ',';
    step_.Ref(material);
    step_.End();
  }
  // The header is fixed text. The DATA lines gathered in step_ follow it, then the closing
  // sections.
  std::string file =
      "ISO-10303-21;\n"
      "HEADER;\n"
      "FILE_DESCRIPTION(('ViewDefinition [ReferenceView]'),'2;1');\n"
      "FILE_NAME('house.ifc','',(''),(''),'kelmira','kelmira','');\n"
      "FILE_SCHEMA(('IFC4'));\n"
      "ENDSEC;\n"
      "DATA;\n";
  file += o;
  file += "ENDSEC;\nEND-ISO-10303-21;\n";
  return file;
}

}  // namespace

std::string IfcGuid(std::string_view identity) {
  static constexpr char kDigits[] =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
  const std::array<std::uint64_t, 2> h = Hash128(identity);
  // 128 bits as 2 + 21 × 6 bits, most significant first.
  std::string guid(22, '0');
  // The first digit takes the top 2 bits of h[0] (0 to 3), so the 22 digits hold 2 + 21 × 6 = 128
  // bits.
  guid[0] = kDigits[h[0] >> 62];
  for (int k = 1; k < 22; ++k) {
    // k = 1 takes bits 120–125 from h[0], k = 11 has its lowest bit at 60, and k = 21 takes bits
    // 0–5 of h[1].
    const int bit = 126 - 6 * k;  // lowest bit of this digit in the 128-bit number
    std::uint64_t v = 0;
    if (bit >= 64) {
      v = h[0] >> (bit - 64);
    } else if (bit + 6 <= 64) {
      v = h[1] >> bit;
    } else {
      // Only k = 11 lands here. Its low four bits come from the top of h[1] (h[1] >> 60), and its
      // upper two from the bottom of h[0] shifted up by 4; the mask below keeps six bits.
      v = (h[1] >> bit) | (h[0] << (64 - bit));
    }
    guid[static_cast<std::size_t>(k)] = kDigits[v & 63u];
  }
  return guid;
}

std::string IfcModel(const model::Project& project, const std::vector<LogMesh>& meshes) {
  // A fresh writer on each call, so ids start from #1 and every call yields a complete file.
  return IfcHouse(project, meshes).Write();
}

}  // namespace drawings
