// Comparison of generated logs; see log_comparison.h.
#include "support/log_comparison.h"

#include <bit>
#include <cstdint>
#include <sstream>

namespace kelmira::test_support {

namespace {

// Collects differences as text lines; after 12 notes further ones are dropped, and the callers'
// outer loops test Full to stop early.
class Differences {
 public:
  bool Full() const { return count_ >= 12; }
  std::string Text() const { return out_.str(); }

  void Int(const std::string& where, int a, int b) {
    // Ints print with to_string, e.g. "nLogs: 12 vs 13".
    if (a != b) Note(where, std::to_string(a), std::to_string(b));
  }
  void Float(const std::string& where, float a, float b) {
    // Floats are compared by their bits, so 0.0f and -0.0f differ although == treats them as
    // equal; nine significant digits print any two distinct finite floats differently.
    if (std::bit_cast<std::uint32_t>(a) != std::bit_cast<std::uint32_t>(b)) {
      std::ostringstream x, y;
      x.precision(9);
      y.precision(9);
      x << a;
      y << b;
      Note(where, x.str(), y.str());
    }
  }

 private:
  void Note(const std::string& where, const std::string& a, const std::string& b) {
    // The cap is enforced here too, because inner loops such as the opening and cut loops do not
    // test Full.
    if (Full()) return;
    out_ << where << ": " << a << " vs " << b << "\n";
    ++count_;
  }
  std::ostringstream out_;
  int count_ = 0;
};

// Compares entries 1 to n of two cut tables; the caller passes n only when both logs have that
// many cuts.
void CompareCuts(Differences& d, const std::string& where, const base::Table<model::Cut, 32>& a,
                 const base::Table<model::Cut, 32>& b, int n) {
  for (int k = 1; k <= n; ++k) {
    const std::string at = where + "[" + std::to_string(k) + "].";
    d.Float(at + "position", a[k].position, b[k].position);
    d.Float(at + "angle", a[k].angle, b[k].angle);
    d.Float(at + "width", a[k].width, b[k].width);
    d.Float(at + "depth", a[k].depth, b[k].depth);
    d.Int(at + "cutKind", a[k].cutKind, b[k].cutKind);
  }
}

}  // namespace

std::string LogDifferences(const model::Project& a, const model::Project& b) {
  Differences d;
  d.Int("nWalls", a.nWalls, b.nWalls);
  // Walls are compared up to the shorter count; a count mismatch is already noted by the nWalls
  // line.
  for (int w = 1; w <= a.nWalls && w <= b.nWalls && !d.Full(); ++w) {
    const std::string at = "wall " + std::to_string(w) + " ";
    const model::Wall& wa = a.walls[w];
    const model::Wall& wb = b.walls[w];
    d.Int(at + "firstCourse", wa.firstCourse, wb.firstCourse);
    d.Int(at + "lastCourse", wa.lastCourse, wb.lastCourse);
    d.Int(at + "nOpenings", wa.nOpenings, wb.nOpenings);
    // Openings are paired by index, so the same openings in another order count as differences.
    for (int o = 1; o <= wa.nOpenings && o <= wb.nOpenings; ++o) {
      d.Float(at + "opening " + std::to_string(o) + " offset", wa.openings[o].offset,
              wb.openings[o].offset);
      d.Int(at + "opening " + std::to_string(o) + " kind", wa.openings[o].openingKind,
            wb.openings[o].openingKind);
    }
  }
  d.Int("nLogs", a.nLogs, b.nLogs);
  for (int i = 1; i <= a.nLogs && i <= b.nLogs && !d.Full(); ++i) {
    const model::Log& la = a.logs[i];
    const model::Log& lb = b.logs[i];
    const std::string at = "log " + std::to_string(i) + " ";
    d.Float(at + "length", la.length, lb.length);
    d.Float(at + "sectionWidth", la.sectionWidth, lb.sectionWidth);
    d.Float(at + "courseHeight", la.courseHeight, lb.courseHeight);
    d.Float(at + "x", la.x, lb.x);
    d.Float(at + "y", la.y, lb.y);
    d.Float(at + "z", la.z, lb.z);
    d.Float(at + "dirX", la.dirX, lb.dirX);
    d.Float(at + "dirY", la.dirY, lb.dirY);
    d.Int(at + "wall", la.wall, lb.wall);
    d.Int(at + "tier", la.tier, lb.tier);
    d.Int(at + "course", la.course, lb.course);
    d.Int(at + "family", la.family, lb.family);
    d.Int(at + "pieceNumber", la.pieceNumber, lb.pieceNumber);
    d.Int(at + "edgeHalf", la.edgeHalf, lb.edgeHalf);
    d.Int(at + "startEnd", la.startEnd, lb.startEnd);
    d.Int(at + "endEnd", la.endEnd, lb.endEnd);
    d.Int(at + "sameAs", la.sameAs, lb.sameAs);
    d.Int(at + "blankNumber", la.blankNumber, lb.blankNumber);
    d.Int(at + "nBottomCuts", la.nBottomCuts, lb.nBottomCuts);
    d.Int(at + "nTopCuts", la.nTopCuts, lb.nTopCuts);
    d.Int(at + "nDowelHoles", la.nDowelHoles, lb.nDowelHoles);
    // Cut and hole entries are compared only when the counts match; otherwise the count line above
    // is the reported difference and no entry past either log's count is read.
    if (la.nBottomCuts == lb.nBottomCuts)
      CompareCuts(d, at + "bottom", la.bottomCuts, lb.bottomCuts, la.nBottomCuts);
    if (la.nTopCuts == lb.nTopCuts) CompareCuts(d, at + "top", la.topCuts, lb.topCuts, la.nTopCuts);
    if (la.nDowelHoles == lb.nDowelHoles) {
      for (int k = 1; k <= la.nDowelHoles; ++k) {
        d.Float(at + "hole " + std::to_string(k), la.dowelHoles[k], lb.dowelHoles[k]);
      }
    }
  }
  // Empty only when no compared field differed.
  return d.Text();
}

}  // namespace kelmira::test_support
