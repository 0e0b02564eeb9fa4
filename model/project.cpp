// Storage of the program's one project.
#include "model/project.h"

#include <memory>

namespace model {

namespace {
std::unique_ptr<Project>& Storage() {
  static std::unique_ptr<Project> project = std::make_unique<Project>();
  return project;
}
}  // namespace

Project& TheProject() { return *Storage(); }

// Rebuilt in place: references to the project stay valid, and the large record
// never passes through the stack.
void ResetProject() {
  Project* project = Storage().get();
  std::destroy_at(project);
  std::construct_at(project);
}

}  // namespace model
