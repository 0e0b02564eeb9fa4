// JSON export of the logs; see log_export.h.
#include "model/log_export.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "base/files.h"

namespace model {

namespace {

using Json = nlohmann::ordered_json;

// A 4-byte float as the JSON number of its 9-significant-digit text: the
// double nearest that text prints back as the same short text, and reads back
// as the same float. Infinities and values that are not numbers, which JSON
// cannot hold, become null.
Json Number(float value) {
  // Non-finite values are checked first because snprintf would print text such as "inf" or "nan",
  // which strtod reads back as a value JSON cannot hold.
  if (!std::isfinite(value)) return Json(nullptr);
  if (value == 0.0f) return Json(0.0);  // never "-0.0"
  char text[32];
  // A float printed with %.9g needs at most about 15 characters (for example "-3.40282347e+38"),
  // so 32 bytes always fits it.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return Json(std::strtod(text, nullptr));
}

// The cut table is 1-based, so entries 1..n are written in their stored order; n of 0 gives an
// empty array.
Json CutList(const base::Table<Cut, kMaxCuts>& cuts, int n) {
  Json list = Json::array();
  for (int k = 1; k <= n; ++k) {
    const Cut& cut = cuts[k];
    Json item = Json::object();
    item["position"] = Number(cut.position);
    item["angle"] = Number(cut.angle);
    item["width"] = Number(cut.width);
    item["depth"] = Number(cut.depth);
    // cutKind is an integer code, written directly rather than through Number.
    item["cutKind"] = cut.cutKind;
    list.push_back(std::move(item));
  }
  return list;
}

Json WallEntry(const Project& project, int w) {
  const Wall& wall = project.walls[w];
  Json item = Json::object();
  item["wall"] = w;
  item["firstCourse"] = wall.firstCourse;
  item["lastCourse"] = wall.lastCourse;
  Json offsets = Json::array();
  // The loop stops at kMaxOpenings even when nOpenings is larger, so it never reads past the
  // table. After GenerateLogs, the offsets come out in ascending order.
  for (int o = 1; o <= wall.nOpenings && o <= kMaxOpenings; ++o) {
    offsets.push_back(Number(wall.openings[o].offset));
  }
  item["openingOffsets"] = std::move(offsets);
  return item;
}

// Keys come out in insertion order because ordered_json keeps it. sameAs is the group size for a
// group head and minus the head's number for its members.
Json LogEntry(const Project& project, int n) {
  const Log& log = project.logs[n];
  Json item = Json::object();
  item["n"] = n;
  item["length"] = Number(log.length);
  item["sectionWidth"] = Number(log.sectionWidth);
  item["courseHeight"] = Number(log.courseHeight);
  item["x"] = Number(log.x);
  item["y"] = Number(log.y);
  item["z"] = Number(log.z);
  item["dirX"] = Number(log.dirX);
  item["dirY"] = Number(log.dirY);
  item["wall"] = log.wall;
  item["tier"] = log.tier;
  item["course"] = log.course;
  item["family"] = log.family;
  item["pieceNumber"] = log.pieceNumber;
  item["edgeHalf"] = log.edgeHalf;
  item["startEnd"] = log.startEnd;
  item["endEnd"] = log.endEnd;
  item["sameAs"] = log.sameAs;
  item["blankNumber"] = log.blankNumber;
  item["bottomCuts"] = CutList(log.bottomCuts, log.nBottomCuts);
  item["topCuts"] = CutList(log.topCuts, log.nTopCuts);
  Json holes = Json::array();
  for (int k = 1; k <= log.nDowelHoles; ++k) holes.push_back(Number(log.dowelHoles[k]));
  item["dowelHoles"] = std::move(holes);
  return item;
}

}  // namespace

std::string LogsJson(const Project& project) {
  Json root = Json::object();
  root["nLogs"] = project.nLogs;
  Json walls = Json::array();
  for (int w = 1; w <= project.nWalls && w <= kMaxWalls; ++w)
    walls.push_back(WallEntry(project, w));
  root["walls"] = std::move(walls);
  Json logs = Json::array();
  // nLogs is written as stored, but the array holds at most kMaxLogs entries.
  for (int n = 1; n <= project.nLogs && n <= kMaxLogs; ++n) logs.push_back(LogEntry(project, n));
  root["logs"] = std::move(logs);
  // dump(1) indents each level by one space; the trailing newline ends the file's last line.
  return root.dump(1) + "\n";
}

Status ExportLogs(const Project& project, const std::string& path, std::string* error) {
  std::string why;
  // On success `error` is left untouched.
  if (base::WriteFileAtomically(path, LogsJson(project), why)) return Status::Ok;
  if (error != nullptr) *error = why;
  return Status::FileError;
}

}  // namespace model
