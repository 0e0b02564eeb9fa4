// Reading the project file; see project_file_reader.h.
#include "model/project_file_reader.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

#include "model/project_file_format.h"
#include "ui/platform/files.h"

namespace model {

namespace {

// The file's lines without their ends; CR LF and LF both end a line, and the
// last line needs no end.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One line being read number by number.
class LineReader {
 public:
  LineReader() = default;
  explicit LineReader(std::string_view text) : text_(text) {}

  // The next blank-separated token, or an empty view at the end of the line.
  std::string_view Token() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsBlank(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  bool Int(int& value) {
    const std::string_view t = WithoutPlus(Token());
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    return !t.empty() && ec == std::errc{} && end == t.data() + t.size();
  }

  bool Real(float& value) {
    const std::string_view t = WithoutPlus(Token());
    if (t.empty() || !IsPlainReal(t)) return false;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    return ec == std::errc{} && end == t.data() + t.size();
  }

  // The rest of the line after one more character (the blank before a name).
  std::string_view RestAfterOneCharacter() const {
    return pos_ + 1 >= text_.size() ? std::string_view() : text_.substr(pos_ + 1);
  }

 private:
  // A leading "+" is a sign like "-"; it must be followed by the number itself.
  static std::string_view WithoutPlus(std::string_view t) {
    if (t.empty() || t.front() != '+') return t;
    t.remove_prefix(1);
    return !t.empty() && t.front() == '-' ? std::string_view() : t;
  }

  // Sign, digits with an optional decimal point and exponent: no "inf", "nan"
  // or hexadecimal forms.
  static bool IsPlainReal(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    bool digits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, digits = true;
    if (i < t.size() && t[i] == '.') {
      ++i;
      while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, digits = true;
    }
    if (!digits) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
      ++i;
      if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
      bool exponent = false;
      while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, exponent = true;
      if (!exponent) return false;
    }
    return i == t.size();
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

class ProjectReader {
 public:
  ProjectReader(std::string_view text, Project& project, std::string& title)
      : lines_(SplitLines(text)), p_(project), title_(title) {}

  ProjectReadResult Run() {
    if (!Read()) return result_;
    return {};
  }

 private:
  bool Read() {
    std::string_view line;
    if (!NextLine(line, "the title")) return false;
    title_ = std::string(line);

    LineReader version;
    if (!Line(version, "the version")) return false;
    if (!Int(version, version_, "the version")) return false;
    if (version_ < 0 || version_ > kProjectFileVersion) {
      return Fail("version " + std::to_string(version_) + " is not one of 0 .. 4");
    }

    if (version_ >= 3 && !ReadSettings()) return false;
    if (!ReadAxes("X axis", p_.nXAxes, p_.xAxes)) return false;
    if (!ReadAxes("Y axis", p_.nYAxes, p_.yAxes)) return false;
    if (!ReadWalls()) return false;
    for (int w = 1; w <= p_.nWalls; ++w) {
      if (!ReadTiers(w)) return false;
    }
    for (int w = 1; w <= p_.nWalls; ++w) {
      if (!ReadOpenings(w)) return false;
    }
    if (version_ > 0) {
      for (int w = 1; w <= p_.nWalls; ++w) {
        if (!ReadDowels(w)) return false;
      }
      if (!ReadBeams()) return false;
    } else {
      for (int w = 1; w <= p_.nWalls; ++w) p_.walls[w].nDowels = 0;
      p_.nBeams = 0;
    }
    return ReadOpeningTypes();
  }

  bool ReadSettings() {
    LineReader r;
    ProjectSettings& s = p_.settings;
    return Line(r, "the settings") && Real(r, s.sectionHeight, "the section height") &&
           Real(r, s.sectionWidth, "the section width") &&
           Real(r, s.endProjection, "the end projection") &&
           Int(r, s.lowerFamily, "the lower family") &&
           Int(r, s.halfBottomLog, "the half bottom log switch") &&
           Int(r, s.halfTopLog, "the half top log switch") && Int(r, s.notchMode, "the notch mode");
  }

  template <int N>
  bool ReadAxes(const std::string& what, int& count, Table<WallAxis, N>& axes) {
    if (!SkipHeading(what + " heading")) return false;
    if (!CountLine(count, N, what + " count")) return false;
    if (!SkipHeading(what + " column heading")) return false;
    for (int i = 1; i <= count; ++i) {
      LineReader r;
      int index = 0;
      if (!(Line(r, what + " " + std::to_string(i)) && Int(r, index, what + " number") &&
            Real(r, axes[i].position, what + " position") &&
            Int(r, axes[i].side, what + " side"))) {
        return false;
      }
    }
    return true;
  }

  bool ReadWalls() {
    if (!SkipHeading("wall heading")) return false;
    if (!CountLine(p_.nWalls, kMaxWalls, "wall count")) return false;
    if (!SkipHeading("wall column heading")) return false;
    for (int w = 1; w <= p_.nWalls; ++w) {
      Wall& wall = p_.walls[w];
      LineReader r;
      int index = 0;
      if (!(Line(r, "wall " + std::to_string(w)) && Int(r, index, "the wall number") &&
            Int(r, wall.family, "the wall family"))) {
        return false;
      }
      if (version_ >= 4) {
        int ignored = 0;
        if (!(Int(r, ignored, "a wall column") && Int(r, ignored, "a wall column") &&
              Int(r, ignored, "a wall column") && Int(r, wall.xFrom, "the wall's first X axis") &&
              Int(r, wall.xTo, "the wall's second X axis") &&
              Int(r, wall.yFrom, "the wall's first Y axis") &&
              Int(r, wall.yTo, "the wall's second Y axis"))) {
          return false;
        }
      } else {
        int axis = 0, from = 0, to = 0;
        if (!(Int(r, axis, "the wall's axis") && Int(r, from, "the wall's start axis") &&
              Int(r, to, "the wall's end axis"))) {
          return false;
        }
        if (wall.family == 1) {
          wall.xFrom = wall.xTo = axis;
          wall.yFrom = from;
          wall.yTo = to;
        } else if (wall.family == 2) {
          wall.yFrom = wall.yTo = axis;
          wall.xFrom = from;
          wall.xTo = to;
        } else {
          return Fail("wall family " + std::to_string(wall.family) +
                      " is not 1 or 2 in a version " + std::to_string(version_) + " file");
        }
      }
      if (!(Int(r, wall.firstCourse, "the wall's first course") &&
            Int(r, wall.lastCourse, "the wall's last course") &&
            Real(r, wall.sectionWidth, "the wall's section width") &&
            Real(r, wall.courseHeight, "the wall's course height") &&
            Int(r, wall.wallCode, "the wall code"))) {
        return false;
      }
      if (!AxisIndex(wall.xFrom, p_.nXAxes, "X") || !AxisIndex(wall.xTo, p_.nXAxes, "X") ||
          !AxisIndex(wall.yFrom, p_.nYAxes, "Y") || !AxisIndex(wall.yTo, p_.nYAxes, "Y")) {
        return false;
      }
    }
    return true;
  }

  bool ReadTiers(int w) {
    Wall& wall = p_.walls[w];
    const std::string block = "wall " + std::to_string(w);
    if (!SkipHeading(block + " tier heading")) return false;
    if (!BlockCountLine(wall.nTiers, kMaxTiers, block + " tier count")) return false;
    if (!SkipHeading(block + " tier column heading")) return false;
    for (int t = 1; t <= wall.nTiers; ++t) {
      Tier& tier = wall.tiers[t];
      LineReader r;
      int index = 0;
      if (!(Line(r, block + " tier " + std::to_string(t)) && Int(r, index, "the tier number") &&
            Int(r, tier.lowerCourse, "the tier's lower course") &&
            Int(r, tier.upperCourse, "the tier's upper course") &&
            Real(r, tier.startProjection, "the start projection") &&
            Real(r, tier.startGableStep, "the start gable step") &&
            Real(r, tier.endProjectionAtEnd, "the end projection") &&
            Real(r, tier.endGableStep, "the end gable step"))) {
        return false;
      }
    }
    if (version_ <= 1) {
      // No log-end codes before version 2: plain ends, as a new wall has.
      for (int t = 1; t <= wall.nTiers; ++t) wall.tiers[t].logEnds.fill(kEndPlain);
      return true;
    }
    if (!SkipHeading(block + " log end heading")) return false;
    for (int t = 1; t <= wall.nTiers; ++t) {
      std::array<int, 6>& e = wall.tiers[t].logEnds;
      LineReader r;
      int index = 0;
      if (!(Line(r, block + " log ends of tier " + std::to_string(t)) &&
            Int(r, index, "the tier number"))) {
        return false;
      }
      for (int k : {kBottomStart, kBottomEnd, kMiddleStart, kMiddleEnd, kTopStart, kTopEnd}) {
        if (!Int(r, e[static_cast<std::size_t>(k)], "a log end code")) return false;
      }
    }
    return true;
  }

  bool ReadOpenings(int w) {
    Wall& wall = p_.walls[w];
    const std::string block = "wall " + std::to_string(w);
    if (!SkipHeading(block + " opening heading")) return false;
    if (!BlockCountLine(wall.nOpenings, kMaxOpenings, block + " opening count")) return false;
    if (!SkipHeading(block + " opening column heading")) return false;
    for (int k = 1; k <= wall.nOpenings; ++k) {
      Opening& o = wall.openings[k];
      LineReader r;
      int index = 0;
      if (!(Line(r, block + " opening " + std::to_string(k)) &&
            Int(r, index, "the opening number") && Real(r, o.offset, "the opening offset") &&
            Real(r, o.sillHeight, "the sill height") &&
            Int(r, o.openingKind, "the opening kind"))) {
        return false;
      }
      if (o.openingKind > kMaxOpeningTypes) {
        return Fail("opening type " + std::to_string(o.openingKind) + " outside 1 .. " +
                    std::to_string(kMaxOpeningTypes));
      }
      // A typed opening takes its sizes from its type: its own stay as they were.
      if (o.openingKind > 0) continue;
      if (!(Real(r, o.width, "the opening width") && Real(r, o.height, "the opening height") &&
            Real(r, o.step, "the opening step"))) {
        return false;
      }
    }
    return true;
  }

  bool ReadDowels(int w) {
    Wall& wall = p_.walls[w];
    const std::string block = "wall " + std::to_string(w);
    if (!SkipHeading(block + " dowel heading")) return false;
    if (!BlockCountLine(wall.nDowels, kMaxDowels, block + " dowel count")) return false;
    if (!SkipHeading(block + " dowel column heading")) return false;
    for (int k = 1; k <= wall.nDowels; ++k) {
      Dowel& d = wall.dowels[k];
      LineReader r;
      int index = 0;
      if (!(Line(r, block + " dowel " + std::to_string(k)) && Int(r, index, "the dowel number") &&
            Real(r, d.offset, "the dowel offset") && Real(r, d.bottomHeight, "the dowel's H1") &&
            Real(r, d.topHeight, "the dowel's H2"))) {
        return false;
      }
    }
    return true;
  }

  bool ReadBeams() {
    if (!SkipHeading("beam heading")) return false;
    if (!CountLine(p_.nBeams, kMaxBeams, "beam count")) return false;
    if (!SkipHeading("beam column heading")) return false;
    for (int b = 1; b <= p_.nBeams; ++b) {
      Beam& beam = p_.beams[b];
      LineReader r;
      int index = 0;
      if (!(Line(r, "beam " + std::to_string(b)) && Int(r, index, "the beam number") &&
            Int(r, beam.direction, "the beam direction") &&
            Real(r, beam.fixedCoordinate, "the beam's X,Y") &&
            Real(r, beam.height, "the beam's Z") && Int(r, beam.axis1, "the beam's first axis") &&
            Int(r, beam.axis2, "the beam's second axis") &&
            Real(r, beam.overhang1, "the beam's start overhang") &&
            Real(r, beam.overhang2, "the beam's end overhang"))) {
        return false;
      }
      if (!BeamAxis(beam, beam.axis1) || !BeamAxis(beam, beam.axis2)) return false;
    }
    return true;
  }

  bool ReadOpeningTypes() {
    if (!SkipHeading("opening type heading")) return false;
    if (!CountLine(p_.nOpeningTypes, kMaxOpeningTypes, "opening type count")) return false;
    if (!SkipHeading("opening type column heading")) return false;
    for (int t = 1; t <= p_.nOpeningTypes; ++t) {
      OpeningType& type = p_.openingTypes[t];
      LineReader r;
      int index = 0;
      if (!(Line(r, "opening type " + std::to_string(t)) &&
            Int(r, index, "the opening type number") && Real(r, type.width, "the opening width") &&
            Real(r, type.height, "the opening height"))) {
        return false;
      }
      const std::string_view name = r.RestAfterOneCharacter();
      type.name.fill('\0');
      std::copy_n(name.begin(), std::min<std::size_t>(name.size(), kOpeningTypeNameLength),
                  type.name.begin());
    }
    return true;
  }

  // Beam axis numbers follow the numbering of all axes: Y axes for a beam
  // along Y, X axes after the Y axes otherwise. They are checked against the
  // tables, not against the axes in use, so that a beam left behind by a
  // deleted axis still loads.
  bool BeamAxis(const Beam& beam, int axis) {
    const bool alongY = beam.direction == 1;
    const int index = alongY ? axis : axis - p_.nYAxes;
    const int capacity = alongY ? kMaxYAxes : kMaxXAxes;
    if (index >= 1 && index <= capacity) return true;
    return Fail("beam axis " + std::to_string(axis) + " names no " + (alongY ? "Y" : "X") +
                " axis");
  }

  bool AxisIndex(int index, int count, const char* family) {
    if (index >= 1 && index <= count) return true;
    return Fail(std::string("wall ") + family + " axis " + std::to_string(index) +
                " outside 1 .. " + std::to_string(count));
  }

  // --- lines and numbers ---

  bool NextLine(std::string_view& line, const std::string& what) {
    if (next_ >= lines_.size()) {
      lineNumber_ = static_cast<int>(next_) + 1;
      return Fail("the file ends before " + what);
    }
    line = lines_[next_++];
    lineNumber_ = static_cast<int>(next_);
    return true;
  }

  bool Line(LineReader& reader, const std::string& what) {
    std::string_view line;
    if (!NextLine(line, what)) return false;
    reader = LineReader(line);
    return true;
  }

  bool SkipHeading(const std::string& what) {
    std::string_view line;
    return NextLine(line, "the " + what);
  }

  bool Int(LineReader& r, int& value, const std::string& what) {
    if (r.Int(value)) return true;
    return Fail(what + ": integer expected");
  }

  bool Real(LineReader& r, float& value, const std::string& what) {
    if (r.Real(value)) return true;
    return Fail(what + ": number expected");
  }

  bool CountLine(int& count, int capacity, const std::string& what) {
    LineReader r;
    int value = 0;
    if (!(Line(r, "the " + what) && Int(r, value, "the " + what))) return false;
    return CheckCount(value, capacity, what, count);
  }

  bool BlockCountLine(int& count, int capacity, const std::string& what) {
    LineReader r;
    int index = 0, value = 0;
    if (!(Line(r, "the " + what) && Int(r, index, "the wall number") &&
          Int(r, value, "the " + what))) {
      return false;
    }
    return CheckCount(value, capacity, what, count);
  }

  bool CheckCount(int value, int capacity, const std::string& what, int& count) {
    if (value < 0 || value > capacity) {
      return Fail(what + " " + std::to_string(value) + " outside 0 .. " + std::to_string(capacity));
    }
    count = value;
    return true;
  }

  bool Fail(std::string reason) {
    result_.status = Status::FormatError;
    result_.line = lineNumber_;
    result_.reason = std::move(reason);
    return false;
  }

  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
  int lineNumber_ = 0;
  int version_ = 0;
  Project& p_;
  std::string& title_;
  ProjectReadResult result_;
};

}  // namespace

ProjectReadResult ReadProject(std::string_view text, Project& project, std::string& title) {
  return ProjectReader(text, project, title).Run();
}

ProjectReadResult LoadProjectFile(const std::string& path, Project& project, std::string& title,
                                  OutputSettings& output, std::string& message) {
  ProjectReadResult result;
  const std::optional<std::string> found = platform::FindFileIgnoringCase(path);
  std::string text;
  std::string error = "no such file";
  if (!found || !platform::ReadWholeFile(*found, text, error)) {
    result.status = Status::FileError;
    result.reason = error;
    message = path + ": " + error;
    return result;
  }
  // Read into a copy: parts an old version lacks keep the current values, and
  // a refused file leaves the project as it was.
  auto scratch = std::make_unique<Project>(project);
  std::string scratchTitle;
  result = ReadProject(text, *scratch, scratchTitle);
  if (!result.ok()) {
    message = *found + ", line " + std::to_string(result.line) + ": " + result.reason;
    return result;
  }
  project = *scratch;
  title = std::move(scratchTitle);
  SetCursorStepsFor(output, project);
  return result;
}

}  // namespace model
