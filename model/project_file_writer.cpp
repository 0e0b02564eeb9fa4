// Writing the project file; see project_file_writer.h.
#include "model/project_file_writer.h"

#include <cstring>
#include <initializer_list>
#include <span>

#include "base/code_pages.h"
#include "base/files.h"
#include "base/message_text.h"
#include "base/number_format.h"
#include "model/project_file_format.h"

namespace model {

namespace {

// A value of an element line: an integer field takes `integer`, a real `real`.
struct Value {
  // Only the member that matches `isReal` is written; the other stays zero.
  int integer = 0;
  float real = 0.0f;
  bool isReal = false;
  // Both constructors are implicit so that an element line can list model fields of mixed types in
  // one braced list. The C++ type of each field, not the format, decides which constructor runs.
  Value(int i) : integer(i) {}
  Value(float r) : real(r), isReal(true) {}
};

// Collects the file text line by line; each line ends with kLineEnd.
class FileText {
 public:
  void Line(std::string_view text) {
    text_ += text;
    text_ += kLineEnd;
  }
  // A heading line is written as the text HeadingLine gives for it.
  void Line(Heading heading) { Line(HeadingLine(heading)); }

  // One element line; the formats and the values correspond one to one.
  void Line(std::span<const FieldFormat> formats, std::initializer_list<Value> values,
            std::string_view tail = {}) {
    const Value* value = values.begin();
    // A line whose value count differs from its format count stops the program rather than writing
    // a line the reader would misread.
    if (values.size() != formats.size())
      base::InvariantFailed("project file line", int(values.size()), int(formats.size()));
    for (const FieldFormat& f : formats) {
      // An int passed where the format expects a real, or the reverse, also stops the program. The
      // field is reported by its 1-based position, so the third value gives 3.
      if (value->isReal != f.isReal)
        base::InvariantFailed("project file field", int(value - values.begin()) + 1,
                              int(formats.size()));
      // Each field is its `before` text followed by the number padded to `width`. Reals also carry
      // `decimals`.
      text_ += f.before;
      text_ += f.isReal ? base::FormatNumber(value->real, f.width, f.decimals)
                        : base::FormatInteger(value->integer, f.width);
      ++value;
    }
    // The tail, for example an opening type's name, follows the last numeric field on the same
    // line.
    text_ += tail;
    text_ += kLineEnd;
  }

  // Moves the text out, so each FileText yields its text once.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

std::string_view TypeName(const OpeningType& type) {
  // The name array need not hold a terminating zero: a name of full kOpeningTypeNameLength bytes
  // fills it. strnlen therefore stops at the array's end.
  return {type.name.data(), strnlen(type.name.data(), kOpeningTypeNameLength)};
}

// A text field as written: a control byte (a line break above all) would
// split the line and make the file unreadable, so none is written.
std::string FieldText(std::string_view text) {
  std::string field;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 0 to 31 and 127 are dropped. Bytes from 128 up, such as code page 866 letters, are
    // kept.
    if (byte >= 32 && byte != 127) field += c;
  }
  return field;
}

}  // namespace

std::string FileFailure(const std::string& path, const std::string& reason) {
  // The file-system name is UTF-8, so it is converted to code page 866 to match the reason, which
  // is already trilingual code page 866.
  return (base::MessageText::Verbatim(base::ToCp866(path) + ": ") +
          base::MessageText::FromTrilingual(reason))
      .Trilingual();
}

std::string WriteProject(const Project& p, std::string_view title) {
  FileText out;
  // The title is the first line. Its control bytes are removed so that it stays one line.
  out.Line(FieldText(title));
  out.Line(kVersionLine, {kProjectFileVersion});
  const ProjectSettings& s = p.settings;
  out.Line(kSettingsLine, {s.sectionHeight, s.sectionWidth, s.endProjection, s.lowerFamily,
                           s.halfBottomLog, s.halfTopLog, s.notchMode});

  // X axes come before Y axes. Each block is a heading, a count line, a column heading and then
  // one numbered line per element.
  out.Line(Heading::XAxes);
  out.Line(kAxisCountLine, {p.nXAxes});
  out.Line(Heading::XAxisColumns);
  // Elements are numbered from 1, as in the model tables.
  for (int i = 1; i <= p.nXAxes; ++i)
    out.Line(kAxisLine, {i, p.xAxes[i].position, p.xAxes[i].side});
  out.Line(Heading::YAxes);
  out.Line(kAxisCountLine, {p.nYAxes});
  out.Line(Heading::YAxisColumns);
  for (int i = 1; i <= p.nYAxes; ++i)
    out.Line(kAxisLine, {i, p.yAxes[i].position, p.yAxes[i].side});

  out.Line(Heading::Walls);
  out.Line(kWallCountLine, {p.nWalls});
  out.Line(Heading::WallColumns);
  // The wall table holds only the wall lines. Each wall's tiers, openings and dowels follow in
  // blocks of their own.
  for (int w = 1; w <= p.nWalls; ++w) {
    const Wall& wall = p.walls[w];
    out.Line(kWallLine,
             {w, wall.family, wall.xFrom, wall.xTo, wall.yFrom, wall.yTo, wall.firstCourse,
              wall.lastCourse, wall.sectionWidth, wall.courseHeight, wall.wallCode});
  }

  // Every wall's tier block comes before any opening block. Each block's count line carries the
  // wall number, so wall 2 with 3 tiers writes 2 and 3.
  for (int w = 1; w <= p.nWalls; ++w) {
    const Wall& wall = p.walls[w];
    out.Line(Heading::TierBlock);
    out.Line(kBlockCountLine, {w, wall.nTiers});
    out.Line(Heading::TierColumns);
    for (int t = 1; t <= wall.nTiers; ++t) {
      const Tier& tier = wall.tiers[t];
      out.Line(kTierLine, {t, tier.lowerCourse, tier.upperCourse, tier.startProjection,
                           tier.startGableStep, tier.endProjectionAtEnd, tier.endGableStep});
    }
    // Within a wall's tier block, the end-code lines follow all its tier lines and carry the same
    // tier numbers.
    out.Line(Heading::EndCodeColumns);
    for (int t = 1; t <= wall.nTiers; ++t) {
      const std::array<int, 6>& e = wall.tiers[t].logEnds;
      // The six log-end codes are written in the order bottom, middle, top, each as start then
      // end, whatever their order in the array.
      out.Line(kEndCodeLine, {t, e[kBottomStart], e[kBottomEnd], e[kMiddleStart], e[kMiddleEnd],
                              e[kTopStart], e[kTopEnd]});
    }
  }

  for (int w = 1; w <= p.nWalls; ++w) {
    const Wall& wall = p.walls[w];
    out.Line(Heading::OpeningBlock);
    out.Line(kBlockCountLine, {w, wall.nOpenings});
    out.Line(Heading::OpeningColumns);
    for (int k = 1; k <= wall.nOpenings; ++k) {
      const Opening& o = wall.openings[k];
      out.Line(kOpeningLine, {k, o.offset, o.sillHeight, o.openingKind, o.width, o.height, o.step});
    }
  }

  for (int w = 1; w <= p.nWalls; ++w) {
    const Wall& wall = p.walls[w];
    out.Line(Heading::DowelBlock);
    out.Line(kBlockCountLine, {w, wall.nDowels});
    out.Line(Heading::DowelColumns);
    for (int k = 1; k <= wall.nDowels; ++k) {
      const Dowel& d = wall.dowels[k];
      out.Line(kDowelLine, {k, d.offset, d.bottomHeight, d.topHeight});
    }
  }

  // Beams and opening types belong to the project, not to a wall, so they follow all the per-wall
  // blocks.
  out.Line(Heading::Beams);
  out.Line(kBeamCountLine, {p.nBeams});
  out.Line(Heading::BeamColumns);
  for (int b = 1; b <= p.nBeams; ++b) {
    const Beam& beam = p.beams[b];
    out.Line(kBeamLine, {b, beam.direction, beam.fixedCoordinate, beam.height, beam.axis1,
                         beam.axis2, beam.overhang1, beam.overhang2});
  }

  out.Line(Heading::OpeningTypes);
  out.Line(kOpeningTypeCountLine, {p.nOpeningTypes});
  out.Line(Heading::OpeningTypeColumns);
  for (int t = 1; t <= p.nOpeningTypes; ++t) {
    const OpeningType& type = p.openingTypes[t];
    // The leading blank separates the name from the height field.
    std::string tail = " ";
    tail += FieldText(TypeName(type));
    out.Line(kOpeningTypeLine, {t, type.width, type.height}, tail);
  }
  return out.Take();
}

Status SaveProjectFile(const std::string& path, const Project& project, std::string_view title,
                       std::string& message) {
  std::string error;
  // The whole text is built before WriteFileAtomically is called, so nothing reaches the disk
  // until every line is formatted.
  if (!base::WriteFileAtomically(path, WriteProject(project, title), error)) {
    message = FileFailure(path, error);
    return Status::FileError;
  }
  return Status::Ok;
}

}  // namespace model
