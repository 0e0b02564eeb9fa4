// Reading the project file; see project_file_reader.h.
#include "model/project_file_reader.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

#include "base/code_pages.h"
#include "base/files.h"
#include "base/message_text.h"
#include "model/project_file_format.h"
#include "model/value_ranges.h"

namespace model {

namespace {

using base::MessageText;

// The file's lines without their ends; CR LF and LF both end a line, and the
// last line needs no end.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // The loop ends once start reaches the end of the text, so a final line end adds no empty line:
  // "A\r\nB\n" gives "A" and "B", while "A\n\nB" gives "A", "", "B". Empty text gives no lines at
  // all, so reading fails at the title. Each view points into text, which must outlive the result.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Only one CR right before the LF is dropped. A CR anywhere else stays in the line and then
    // counts as part of a token.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // For the last line, end is the text size, so start goes past the end and the loop stops.
    start = end + 1;
  }
  return lines;
}

// Only space and tab separate tokens. Any other character, a comma included, belongs to the token
// around it.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One line being read number by number.
class LineReader {
 public:
  LineReader() = default;
  explicit LineReader(std::string_view text) : text_(text) {}

  // The next blank-separated token, or an empty view at the end of the line.
  std::string_view Token() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    // Blanks are skipped first. At the end of the line start equals the size, so the view is
    // empty, and every caller treats an empty view as a missing field. Each call moves pos_ on, so
    // fields must be read in their order on the line.
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsBlank(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  bool Int(int& value) {
    // The plus sign is stripped here because integer from_chars takes no "+". The whole token must
    // be used up, so "12x" fails. An empty token fails, and so does a value too large for int,
    // which from_chars reports as out of range. Example: "+7" gives 7, while "+-7" gives an empty
    // token and fails.
    const std::string_view t = WithoutPlus(Token());
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    return !t.empty() && ec == std::errc{} && end == t.data() + t.size();
  }

  bool Real(float& value) {
    const std::string_view t = WithoutPlus(Token());
    // The form is checked before conversion, so only plain decimal notation reaches from_chars. A
    // value too large for float still fails through the error code.
    if (t.empty() || !IsPlainReal(t)) return false;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    return ec == std::errc{} && end == t.data() + t.size();
  }

  // The rest of the line after one more character (the blank before a name).
  std::string_view RestAfterOneCharacter() const {
    // pos_ stands just after the last token read, normally on the blank before the name. Example:
    // after three tokens of " 1   0.900   2.100 Door", this returns "Door". Any further blanks
    // before the name stay in it. If nothing follows that one character, the result is empty.
    return pos_ + 1 >= text_.size() ? std::string_view() : text_.substr(pos_ + 1);
  }

 private:
  // A leading "+" is a sign like "-"; it must be followed by the number itself.
  static std::string_view WithoutPlus(std::string_view t) {
    // A lone "+" and "+-5" both come back empty, and Int and Real refuse an empty token, so a sign
    // may not be doubled.
    if (t.empty() || t.front() != '+') return t;
    t.remove_prefix(1);
    return !t.empty() && t.front() == '-' ? std::string_view() : t;
  }

  // Sign, digits with an optional decimal point and exponent: no "inf", "nan"
  // or hexadecimal forms.
  static bool IsPlainReal(std::string_view t) {
    // A minus sign is allowed only at the start. A plus sign was already removed by WithoutPlus.
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    bool digits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, digits = true;
    // Digits may stand on either side of the point: "-.5" and "5." pass, while "." alone sets no
    // digits flag and fails.
    if (i < t.size() && t[i] == '.') {
      ++i;
      while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, digits = true;
    }
    if (!digits) return false;
    // An exponent needs at least one digit after its optional sign: "1.5e+3" passes, "1e" and
    // "1e-" fail.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
      ++i;
      if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
      bool exponent = false;
      while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, exponent = true;
      if (!exponent) return false;
    }
    // Nothing may follow the number, so "1.5x" fails here, before from_chars sees it.
    return i == t.size();
  }

  // A view into one line of the file's text; the reader owns nothing.
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Names of the file's parts and fields in the messages.
MessageText Say(std::string_view russian, std::string_view english, std::string_view polish) {
  // Every message part carries its Russian, English and Polish wording side by side.
  return MessageText::Say(russian, english, polish);
}
MessageText Number(long value) { return MessageText::Number(value); }
MessageText Verbatim(std::string_view cp866) { return MessageText::Verbatim(cp866); }
// A file-system name (UTF-8) as the panel shows it.
MessageText FileNameText(const std::string& path) { return Verbatim(base::ToCp866(path)); }
// Example: a part reading "wall 3, tier" in English becomes "wall 3, tier heading".
MessageText Heading(const MessageText& part) {
  return part + Say(": заголовок", " heading", ": nag~l~owek");
}
MessageText ColumnHeading(const MessageText& part) {
  return part + Say(": заголовок столбцов", " column heading", ": nag~l~owek kolumn");
}
MessageText Count(const MessageText& part) { return part + Say(": число", " count", ": liczba"); }
// In English, OfWall(3, "tier") reads "wall 3 tier", and the other two languages put a comma after
// the wall number.
MessageText OfWall(int w, const MessageText& part) {
  return Say("стена ", "wall ", "~sciana ") + Number(w) + Say(", ", " ", ", ") + part;
}

class ProjectReader {
 public:
  // lines_ holds views into text. ReadProject builds and runs the reader in one expression, so
  // text outlives them.
  ProjectReader(std::string_view text, Project& project, std::string& title)
      : lines_(SplitLines(text)), p_(project), title_(title) {}

  // On failure this returns the status, line and reason that Fail stored. On success it returns a
  // default-built result.
  ProjectReadResult Run() {
    if (!Read()) return result_;
    return {};
  }

 private:
  // The file is consumed strictly in order through next_, so the sections must be read in the
  // order the writer puts them. The project is written field by field as it is read, so a failure
  // leaves it partly changed.
  bool Read() {
    std::string_view line;
    if (!NextLine(line, Say("заголовок проекта", "the title", "tytu~l projektu"))) return false;
    // The title is the whole first line as it stands, blanks included.
    title_ = std::string(line);

    LineReader version;
    const MessageText versionName = Say("версия", "the version", "wersja");
    if (!Line(version, versionName)) return false;
    if (!Int(version, version_, versionName)) return false;
    // The bound comes from kProjectFileVersion. The message spells it as 4, the current value of
    // that constant.
    if (version_ < 0 || version_ > kProjectFileVersion) {
      return Fail(Say("версия ", "version ", "wersja ") + Number(version_) +
                  Say(" не из 0 .. 4", " is not one of 0 .. 4", " nie jest jedn~a z 0 .. 4"));
    }

    // Only version 3 and later files have a settings line. Earlier files leave the settings as
    // they were.
    if (version_ >= 3 && !ReadSettings()) return false;
    // X axes come before Y axes, and both come before the walls, because a wall's axis numbers are
    // checked against these counts.
    if (!ReadAxes(Say("ось X", "X axis", "o~s X"), p_.nXAxes, p_.xAxes)) return false;
    if (!ReadAxes(Say("ось Y", "Y axis", "o~s Y"), p_.nYAxes, p_.yAxes)) return false;
    if (!ReadWalls()) return false;
    // All the tier blocks, one per wall in wall order, come before all the opening blocks.
    for (int w = 1; w <= p_.nWalls; ++w) {
      if (!ReadTiers(w)) return false;
    }
    for (int w = 1; w <= p_.nWalls; ++w) {
      if (!ReadOpenings(w)) return false;
    }
    // Version 0 files have no dowel or beam sections, so the dowel and beam counts are set to zero
    // rather than kept.
    if (version_ > 0) {
      for (int w = 1; w <= p_.nWalls; ++w) {
        if (!ReadDowels(w)) return false;
      }
      if (!ReadBeams()) return false;
    } else {
      for (int w = 1; w <= p_.nWalls; ++w) p_.walls[w].nDowels = 0;
      p_.nBeams = 0;
    }
    // The opening-type section closes the file in every version. Lines after it are not read.
    return ReadOpeningTypes();
  }

  bool ReadSettings() {
    LineReader r;
    ProjectSettings& s = p_.settings;
    // The && chain stops at the first field that fails, and that failing read has already recorded
    // the reason. The fields follow the order of kSettingsLine.
    return Line(r, Say("параметры", "the settings", "ustawienia")) &&
           Real(r, s.sectionHeight,
                Say("высота сечения", "the section height", "wysoko~s~c przekroju")) &&
           Real(r, s.sectionWidth,
                Say("ширина сечения", "the section width", "grubo~s~c przekroju")) &&
           Real(r, s.endProjection,
                Say("выпуск бревен", "the end projection", "wyst~ep ko~nc~ow bali")) &&
           Int(r, s.lowerFamily, Say("нижнее семейство", "the lower family", "dolna rodzina")) &&
           Int(r, s.halfBottomLog,
               Say("нижнее полубревно", "the half bottom log switch", "dolny p~o~lbal")) &&
           Int(r, s.halfTopLog,
               Say("верхнее полубревно", "the half top log switch", "g~orny p~o~lbal")) &&
           Int(r, s.notchMode, Say("вид врубки", "the notch mode", "rodzaj z~l~acza"));
  }

  template <int N>
  bool ReadAxes(const MessageText& what, int& count, base::Table<WallAxis, N>& axes) {
    // Each axis section is a heading, a count line, a column heading, and then one line per axis.
    if (!SkipHeading(Heading(what))) return false;
    if (!CountLine(count, N, Count(what))) return false;
    if (!SkipHeading(ColumnHeading(what))) return false;
    for (int i = 1; i <= count; ++i) {
      LineReader r;
      // The number at the start of each line is read only to pass over it. Lines take their place
      // from their order, not from this number.
      int index = 0;
      const MessageText axis = what + Say(" ", " ", " ") + Number(i);
      if (!(Line(r, axis) && Int(r, index, axis + Say(": номер", " number", ": numer")) &&
            Real(r, axes[i].position, axis + Say(": положение", " position", ": po~lo~zenie")) &&
            Int(r, axes[i].side, axis + Say(": сторона", " side", ": strona")))) {
        return false;
      }
    }
    return true;
  }

  bool ReadWalls() {
    const MessageText walls = Say("стены", "wall", "~sciany");
    if (!SkipHeading(Heading(walls))) return false;
    if (!CountLine(p_.nWalls, kMaxWalls, Count(walls))) return false;
    if (!SkipHeading(ColumnHeading(walls))) return false;
    for (int w = 1; w <= p_.nWalls; ++w) {
      Wall& wall = p_.walls[w];
      LineReader r;
      int index = 0;
      const MessageText at = Say("стена ", "wall ", "~sciana ") + Number(w);
      const auto field = [&](std::string_view russian, std::string_view english,
                             std::string_view polish) {
        return at + Say(": ", ": ", ": ") + Say(russian, english, polish);
      };
      // The family is needed before the rest of the line, because in files older than version 4 it
      // decides which fields the axis numbers go to.
      if (!(Line(r, at) && Int(r, index, field("номер", "the wall number", "numer")) &&
            Int(r, wall.family, field("семейство", "the wall family", "rodzina")))) {
        return false;
      }
      if (version_ >= 4) {
        // A version 4 wall line carries three columns before the axis numbers. They must still be
        // integers, but their values are dropped.
        int ignored = 0;
        const MessageText column = field("столбец", "a wall column", "kolumna");
        if (!(Int(r, ignored, column) && Int(r, ignored, column) && Int(r, ignored, column) &&
              Int(r, wall.xFrom,
                  field("первая ось X", "the wall's first X axis", "pierwsza o~s X")) &&
              Int(r, wall.xTo, field("вторая ось X", "the wall's second X axis", "druga o~s X")) &&
              Int(r, wall.yFrom,
                  field("первая ось Y", "the wall's first Y axis", "pierwsza o~s Y")) &&
              Int(r, wall.yTo, field("вторая ось Y", "the wall's second Y axis", "druga o~s Y")))) {
          return false;
        }
      } else {
        // Files older than version 4 give one axis and a start and end axis on the other family's
        // side. Example: family 1, axis 2, from 1, to 4 gives xFrom = xTo = 2, yFrom = 1, yTo = 4.
        int axis = 0, from = 0, to = 0;
        if (!(Int(r, axis, field("ось", "the wall's axis", "o~s")) &&
              Int(r, from, field("начальная ось", "the wall's start axis", "o~s pocz~atku")) &&
              Int(r, to, field("конечная ось", "the wall's end axis", "o~s ko~nca")))) {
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
          // An old-form wall with a family other than 1 or 2 cannot be placed on the axes, so the
          // file is refused.
          return Fail(Say("семейство стены ", "wall family ", "rodzina ~sciany ") +
                      Number(wall.family) +
                      Say(" не 1 и не 2 в файле версии ", " is not 1 or 2 in a version ",
                          " nie jest 1 ani 2 w pliku wersji ") +
                      Number(version_) + Say("", " file", ""));
        }
      }
      if (!(Course(r, wall.firstCourse,
                   field("первый венец", "the wall's first course", "pierwszy wieniec")) &&
            Course(r, wall.lastCourse,
                   field("последний венец", "the wall's last course", "ostatni wieniec")) &&
            Real(r, wall.sectionWidth,
                 field("ширина сечения", "the wall's section width", "grubo~s~c przekroju")) &&
            Real(r, wall.courseHeight,
                 field("высота венца", "the wall's course height", "wysoko~s~c wie~nca")) &&
            Int(r, wall.wallCode, field("код стены", "the wall code", "kod ~sciany")))) {
        return false;
      }
      // The axis numbers are checked only after the whole line is read, against the axis counts
      // read just before. The error still points at this wall's line.
      if (!AxisIndex(wall.xFrom, p_.nXAxes, "X") || !AxisIndex(wall.xTo, p_.nXAxes, "X") ||
          !AxisIndex(wall.yFrom, p_.nYAxes, "Y") || !AxisIndex(wall.yTo, p_.nYAxes, "Y")) {
        return false;
      }
    }
    return true;
  }

  bool ReadTiers(int w) {
    Wall& wall = p_.walls[w];
    const MessageText tiers = OfWall(w, Say("ярусы", "tier", "stosy"));
    if (!SkipHeading(Heading(tiers))) return false;
    // The block's count line begins with a wall number, which is read but not compared with w.
    if (!BlockCountLine(wall.nTiers, kMaxTiers, Count(tiers))) return false;
    if (!SkipHeading(ColumnHeading(tiers))) return false;
    for (int t = 1; t <= wall.nTiers; ++t) {
      Tier& tier = wall.tiers[t];
      LineReader r;
      int index = 0;
      const MessageText at = OfWall(w, Say("ярус ", "tier ", "stos ") + Number(t));
      const auto field = [&](std::string_view russian, std::string_view english,
                             std::string_view polish) {
        return at + Say(": ", ": ", ": ") + Say(russian, english, polish);
      };
      if (!(Line(r, at) && Int(r, index, field("номер", "the tier number", "numer")) &&
            Course(r, tier.lowerCourse,
                   field("нижний венец", "the tier's lower course", "dolny wieniec")) &&
            Course(r, tier.upperCourse,
                   field("верхний венец", "the tier's upper course", "g~orny wieniec")) &&
            Real(r, tier.startProjection,
                 field("выпуск начала", "the start projection", "wyst~ep pocz~atku")) &&
            Real(r, tier.startGableStep,
                 field("шаг начала фронтона", "the start gable step",
                       "wyst~ep pocz~atku szczytu")) &&
            Real(r, tier.endProjectionAtEnd,
                 field("выпуск конца", "the end projection", "wyst~ep ko~nca")) &&
            Real(r, tier.endGableStep,
                 field("шаг конца фронтона", "the end gable step", "wyst~ep ko~nca szczytu")))) {
        return false;
      }
    }
    // Versions 0 and 1 have neither the log-end heading nor its lines, so nothing more is read
    // from the file for these tiers.
    if (version_ <= 1) {
      // No log-end codes before version 2: plain ends, as a new wall has.
      for (int t = 1; t <= wall.nTiers; ++t) wall.tiers[t].logEnds.fill(kEndPlain);
      return true;
    }
    if (!SkipHeading(Heading(OfWall(w, Say("законцовки", "log end", "ko~nce bali"))))) {
      return false;
    }
    // The log-end lines have no count line of their own. One line follows the heading for each
    // tier read above.
    for (int t = 1; t <= wall.nTiers; ++t) {
      std::array<int, 6>& e = wall.tiers[t].logEnds;
      LineReader r;
      int index = 0;
      const MessageText at = OfWall(
          w, Say("законцовки яруса ", "log ends of tier ", "ko~nce bali stosu ") + Number(t));
      if (!(Line(r, at) &&
            Int(r, index, at + Say(": номер яруса", ": the tier number", ": numer stosu")))) {
        return false;
      }
      // The six codes are stored at the positions these constants name, so the file's column order
      // does not depend on how logEnds is laid out.
      for (int k : {kBottomStart, kBottomEnd, kMiddleStart, kMiddleEnd, kTopStart, kTopEnd}) {
        if (!Int(r, e[static_cast<std::size_t>(k)],
                 at + Say(": код законцовки", ": a log end code", ": kod ko~nca"))) {
          return false;
        }
      }
    }
    return true;
  }

  bool ReadOpenings(int w) {
    Wall& wall = p_.walls[w];
    const MessageText openings = OfWall(w, Say("проемы", "opening", "otwory"));
    if (!SkipHeading(Heading(openings))) return false;
    if (!BlockCountLine(wall.nOpenings, kMaxOpenings, Count(openings))) return false;
    if (!SkipHeading(ColumnHeading(openings))) return false;
    for (int k = 1; k <= wall.nOpenings; ++k) {
      Opening& o = wall.openings[k];
      LineReader r;
      int index = 0;
      const MessageText at = OfWall(w, Say("проем ", "opening ", "otw~or ") + Number(k));
      const auto field = [&](std::string_view russian, std::string_view english,
                             std::string_view polish) {
        return at + Say(": ", ": ", ": ") + Say(russian, english, polish);
      };
      if (!(Line(r, at) && Int(r, index, field("номер", "the opening number", "numer")) &&
            Real(r, o.offset, field("смещение", "the opening offset", "przesuni~ecie")) &&
            Real(r, o.sillHeight,
                 field("высота подоконника", "the sill height", "wysoko~s~c parapetu")) &&
            Int(r, o.openingKind, field("вид проема", "the opening kind", "rodzaj otworu")))) {
        return false;
      }
      // The kind is checked against the table's capacity, not nOpeningTypes, because opening types
      // are read only at the end of the file.
      if (o.openingKind > kMaxOpeningTypes) {
        return Fail(Say("тип проема ", "opening type ", "typ otworu ") + Number(o.openingKind) +
                    Say(" вне 1 .. ", " outside 1 .. ", " poza 1 .. ") + Number(kMaxOpeningTypes));
      }
      // A typed opening takes its sizes from its type: its own stay as they were.
      if (o.openingKind > 0) continue;
      // Only an opening of kind 0 or below reads its own width, height and step. For a typed
      // opening, anything after the kind on the line is not read.
      if (!(Real(r, o.width, field("ширина", "the opening width", "szeroko~s~c")) &&
            Real(r, o.height, field("высота", "the opening height", "wysoko~s~c")) &&
            Real(r, o.step, field("шаг", "the opening step", "krok")))) {
        return false;
      }
    }
    return true;
  }

  bool ReadDowels(int w) {
    Wall& wall = p_.walls[w];
    const MessageText dowels = OfWall(w, Say("нагели", "dowel", "tuble"));
    if (!SkipHeading(Heading(dowels))) return false;
    if (!BlockCountLine(wall.nDowels, kMaxDowels, Count(dowels))) return false;
    if (!SkipHeading(ColumnHeading(dowels))) return false;
    for (int k = 1; k <= wall.nDowels; ++k) {
      Dowel& d = wall.dowels[k];
      LineReader r;
      int index = 0;
      const MessageText at = OfWall(w, Say("нагель ", "dowel ", "tubel ") + Number(k));
      const auto field = [&](std::string_view russian, std::string_view english,
                             std::string_view polish) {
        return at + Say(": ", ": ", ": ") + Say(russian, english, polish);
      };
      if (!(Line(r, at) && Int(r, index, field("номер", "the dowel number", "numer")) &&
            Real(r, d.offset, field("смещение", "the dowel offset", "przesuni~ecie")) &&
            Real(r, d.bottomHeight, field("H1", "the dowel's H1", "H1")) &&
            Real(r, d.topHeight, field("H2", "the dowel's H2", "H2")))) {
        return false;
      }
    }
    return true;
  }

  bool ReadBeams() {
    const MessageText beams = Say("балки", "beam", "belki");
    if (!SkipHeading(Heading(beams))) return false;
    // The beam count uses a plain count line, without the wall number that the per-wall blocks
    // carry.
    if (!CountLine(p_.nBeams, kMaxBeams, Count(beams))) return false;
    if (!SkipHeading(ColumnHeading(beams))) return false;
    for (int b = 1; b <= p_.nBeams; ++b) {
      Beam& beam = p_.beams[b];
      LineReader r;
      int index = 0;
      const MessageText at = Say("балка ", "beam ", "belka ") + Number(b);
      const auto field = [&](std::string_view russian, std::string_view english,
                             std::string_view polish) {
        return at + Say(": ", ": ", ": ") + Say(russian, english, polish);
      };
      if (!(Line(r, at) && Int(r, index, field("номер", "the beam number", "numer")) &&
            Int(r, beam.direction, field("направление", "the beam direction", "kierunek")) &&
            Real(r, beam.fixedCoordinate, field("X,Y", "the beam's X,Y", "X,Y")) &&
            Real(r, beam.height, field("Z", "the beam's Z", "Z")) &&
            Int(r, beam.axis1, field("первая ось", "the beam's first axis", "pierwsza o~s")) &&
            Int(r, beam.axis2, field("вторая ось", "the beam's second axis", "druga o~s")) &&
            Real(r, beam.overhang1,
                 field("выпуск начала", "the beam's start overhang", "wyst~ep pocz~atku")) &&
            Real(r, beam.overhang2,
                 field("выпуск конца", "the beam's end overhang", "wyst~ep ko~nca")))) {
        return false;
      }
      // Both axis numbers are checked only after the whole beam line has been read.
      if (!BeamAxis(beam, beam.axis1) || !BeamAxis(beam, beam.axis2)) return false;
    }
    return true;
  }

  bool ReadOpeningTypes() {
    const MessageText types = Say("типы проемов", "opening type", "typy otwor~ow");
    if (!SkipHeading(Heading(types))) return false;
    if (!CountLine(p_.nOpeningTypes, kMaxOpeningTypes, Count(types))) return false;
    if (!SkipHeading(ColumnHeading(types))) return false;
    for (int t = 1; t <= p_.nOpeningTypes; ++t) {
      OpeningType& type = p_.openingTypes[t];
      LineReader r;
      int index = 0;
      const MessageText at = Say("тип проема ", "opening type ", "typ otworu ") + Number(t);
      const auto field = [&](std::string_view russian, std::string_view english,
                             std::string_view polish) {
        return at + Say(": ", ": ", ": ") + Say(russian, english, polish);
      };
      if (!(Line(r, at) && Int(r, index, field("номер", "the opening type number", "numer")) &&
            Real(r, type.width, field("ширина", "the opening width", "szeroko~s~c")) &&
            Real(r, type.height, field("высота", "the opening height", "wysoko~s~c")))) {
        return false;
      }
      // The name is the rest of the line after the height, less the one separating character.
      const std::string_view name = r.RestAfterOneCharacter();
      // Zeroing first means a shorter name leaves no bytes of an earlier one. A name longer than
      // kOpeningTypeNameLength is cut to that length.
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
    // Only direction 1 counts as along Y; every other value is taken as along X. Example: with 5 Y
    // axes, a beam of direction 2 on axis 7 has X index 2 and passes, while axis 5 gives index 0
    // and is refused.
    const bool alongY = beam.direction == 1;
    const int index = alongY ? axis : axis - p_.nYAxes;
    const int capacity = alongY ? kMaxYAxes : kMaxXAxes;
    if (index >= 1 && index <= capacity) return true;
    const MessageText family = MessageText::Verbatim(alongY ? "Y" : "X");
    return Fail(Say("ось балки ", "beam axis ", "o~s belki ") + Number(axis) +
                Say(" не ось ", " names no ", " nie jest osi~a ") + family + Say("", " axis", ""));
  }

  // Unlike BeamAxis, a wall's axis numbers must lie within the axes actually in use.
  bool AxisIndex(int index, int count, const char* family) {
    if (index >= 1 && index <= count) return true;
    return Fail(Say("ось стены ", "wall ", "o~s ~sciany ") + MessageText::Verbatim(family) +
                Say(" ", " axis ", " ") + Number(index) +
                Say(" вне 1 .. ", " outside 1 .. ", " poza 1 .. ") + Number(count));
  }

  // --- lines and numbers ---

  bool NextLine(std::string_view& line, const MessageText& what) {
    if (next_ >= lines_.size()) {
      lineNumber_ = static_cast<int>(next_) + 1;
      return Fail(
          Say("файл кончается перед: ", "the file ends before ", "plik ko~nczy si~e przed: ") +
          what);
    }
    // lineNumber_ becomes the 1-based number of the line just taken, so errors in its fields point
    // at that line.
    line = lines_[next_++];
    lineNumber_ = static_cast<int>(next_);
    return true;
  }

  bool Line(LineReader& reader, const MessageText& what) {
    std::string_view line;
    if (!NextLine(line, what)) return false;
    // The reader is replaced by one over the new line, so tokens never carry over from one line to
    // the next.
    reader = LineReader(line);
    return true;
  }

  bool SkipHeading(const MessageText& what) {
    std::string_view line;
    // The heading's text is not compared with anything. Any line, even an empty one, passes as a
    // heading.
    return NextLine(line, what);
  }

  bool Int(LineReader& r, int& value, const MessageText& what) {
    if (r.Int(value)) return true;
    return Fail(what + Say(": ожидается целое число", ": integer expected",
                           ": oczekiwano liczby ca~lkowitej"));
  }

  // Every real number of the file is a length, position, size or height.
  bool Real(LineReader& r, float& value, const MessageText& what) {
    float read = 0.0f;
    if (!r.Real(read)) {
      return Fail(what + Say(": ожидается число", ": number expected", ": oczekiwano liczby"));
    }
    if (!InRange(read, kLengthRange)) return OutOfRange(what, kLengthRange);
    value = read;
    return true;
  }

  // A course number must be an integer within kCourseRange.
  bool Course(LineReader& r, int& value, const MessageText& what) {
    int read = 0;
    if (!Int(r, read, what)) return false;
    if (!InRange(read, kCourseRange)) return OutOfRange(what, kCourseRange);
    value = read;
    return true;
  }

  bool OutOfRange(const MessageText& what, ValueRange range) {
    return Fail(what + Say(" вне ", " outside ", " poza ") + Number(range.low) + Verbatim(" .. ") +
                Number(range.high));
  }

  // The count must lie within 0 .. capacity and is stored only after that check, so zero elements
  // is allowed.
  bool CountLine(int& count, int capacity, const MessageText& what) {
    LineReader r;
    int value = 0;
    if (!(Line(r, what) && Int(r, value, what))) return false;
    return CheckCount(value, capacity, what, count);
  }

  bool BlockCountLine(int& count, int capacity, const MessageText& what) {
    LineReader r;
    int index = 0, value = 0;
    if (!(Line(r, what) &&
          Int(r, index, what + Say(": номер стены", ": the wall number", ": numer ~sciany")) &&
          Int(r, value, what))) {
      return false;
    }
    return CheckCount(value, capacity, what, count);
  }

  bool CheckCount(int value, int capacity, const MessageText& what, int& count) {
    // Example: with a capacity of 20, a count of 21 or -1 is refused, and 0 through 20 are taken.
    if (value < 0 || value > capacity) {
      return Fail(what + Verbatim(" ") + Number(value) +
                  Say(" вне 0 .. ", " outside 0 .. ", " poza 0 .. ") + Number(capacity));
    }
    count = value;
    return true;
  }

  // Returning false lets each caller write "return Fail(...)". Reading stops at the first failure,
  // so only one reason is ever stored.
  bool Fail(const MessageText& reason) {
    result_.status = Status::FormatError;
    result_.line = lineNumber_;
    result_.reason = reason.Trilingual();
    return false;
  }

  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
  // The 1-based number of the line last taken, or 0 before any line has been read.
  int lineNumber_ = 0;
  // Set from the version line and consulted by each section for the fields that depend on the
  // version.
  int version_ = 0;
  Project& p_;
  std::string& title_;
  ProjectReadResult result_;
};

}  // namespace

// This writes straight into project and title, so a failed read leaves them partly changed.
// LoadProjectFile avoids that by passing copies.
ProjectReadResult ReadProject(std::string_view text, Project& project, std::string& title) {
  return ProjectReader(text, project, title).Run();
}

ProjectReadResult LoadProjectFile(const std::string& path, Project& project, std::string& title,
                                  OutputSettings& output, std::string& message) {
  ProjectReadResult result;
  // The file is looked up by name regardless of letter case. If none is found, the name as given
  // is tried.
  const std::optional<std::string> found = base::FindFileIgnoringCase(path);
  std::string text;
  std::string error;
  // Without a file of that name in any case the read of the name itself
  // fails and says why.
  if (!base::ReadRegularFile(found.value_or(path), kMaxProjectFileBytes, text, error)) {
    result.status = Status::FileError;
    result.reason = error;
    // The message names the file by the path as given, since no file may have been found under any
    // case.
    message =
        (FileNameText(path) + Verbatim(": ") + MessageText::FromTrilingual(error)).Trilingual();
    return result;
  }
  // Read into a copy: parts an old version lacks keep the current values, and
  // a refused file leaves the project as it was.
  auto scratch = std::make_unique<Project>(project);
  std::string scratchTitle;
  result = ReadProject(text, *scratch, scratchTitle);
  if (!result.ok()) {
    // A format error message names the file, the line number from the reader, and its reason in
    // all three languages.
    message = (FileNameText(*found) + Say(", строка ", ", line ", ", wiersz ") +
               Number(result.line) + Verbatim(": ") + MessageText::FromTrilingual(result.reason))
                  .Trilingual();
    return result;
  }
  // The project and title change only after the whole file has been read without error. The cursor
  // steps are then set from the new project.
  project = *scratch;
  title = std::move(scratchTitle);
  SetCursorStepsFor(output, project);
  return result;
}

}  // namespace model
