// Packing and unpacking the input half; see input_copy.h.
#include "model/input_copy.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <type_traits>

namespace model {

namespace {

// Field lists shared by packing and unpacking; `T` is the record, const when
// packing.
template <class T, class F>
void AxisFields(T& a, F&& f) {
  // These field lists fix the packed layout for packing and unpacking alike. Reordering or adding
  // a field shifts every later byte, so it must stay in step with the kPacked sizes and with the
  // offsets input_change reads: an axis's position in its first 4 bytes and an opening's kind at
  // byte 8.
  f(a.position);
  f(a.side);
}

template <class T, class F>
void TierFields(T& t, F&& f) {
  f(t.lowerCourse);
  f(t.upperCourse);
  f(t.startProjection);
  f(t.startGableStep);
  f(t.endProjectionAtEnd);
  f(t.endGableStep);
  for (auto& end : t.logEnds) f(end);
}

template <class T, class F>
void OpeningFields(T& o, F&& f) {
  f(o.offset);
  f(o.sillHeight);
  f(o.openingKind);
  f(o.width);
  f(o.height);
  f(o.step);
}

template <class T, class F>
void DowelFields(T& d, F&& f) {
  f(d.offset);
  f(d.bottomHeight);
  f(d.topHeight);
}

template <class T, class F>
void OpeningTypeFields(T& o, F&& f) {
  f(o.width);
  f(o.height);
  f(o.name);
}

template <class T, class F>
void BeamFields(T& b, F&& f) {
  f(b.direction);
  f(b.fixedCoordinate);
  f(b.height);
  f(b.axis1);
  f(b.axis2);
  f(b.overhang1);
  f(b.overhang2);
}

// The wall's fields after its three counts.
template <class T, class F>
void WallHeaderFields(T& w, F&& f) {
  // These ten fields, with the three counts before them, make the 13 four-byte fields that
  // kPackedWallHeaderSize counts on.
  f(w.family);
  f(w.xFrom);
  f(w.xTo);
  f(w.yFrom);
  f(w.yTo);
  f(w.firstCourse);
  f(w.lastCourse);
  f(w.sectionWidth);
  f(w.courseHeight);
  f(w.wallCode);
}

template <class T, class F>
void SettingsFields(T& s, F&& f) {
  f(s.sectionHeight);
  f(s.sectionWidth);
  f(s.endProjection);
  f(s.lowerFamily);
  f(s.halfBottomLog);
  f(s.halfTopLog);
  f(s.notchMode);
  f(s.firstTierCourses);
}

// Packing: each field's bytes as they are in memory, without padding.
struct Packer {
  std::string& out;
  template <class V>
  void operator()(const V& value) const {
    // Fields are copied as raw bytes in host layout, so only trivially copyable types may be
    // packed. Each field is appended on its own, so no padding between fields enters the part.
    static_assert(std::is_trivially_copyable_v<V>);
    char bytes[sizeof(V)];
    std::memcpy(bytes, &value, sizeof(V));
    out.append(bytes, sizeof(V));
  }
};

struct Unpacker {
  const std::string& in;
  std::size_t& at;
  template <class V>
  void operator()(V& value) const {
    // A part shorter than its fields is reported through base::InvariantFailed rather than read
    // past its end.
    if (at + sizeof(V) > in.size()) base::InvariantFailed("packed input", 0, 0);
    std::memcpy(&value, in.data() + at, sizeof(V));
    at += sizeof(V);
  }
};

// Counts are held to 0..capacity: a count of -3 packs no elements, and a count above the table's
// capacity packs the whole table.
int Clamped(int count, int capacity) { return std::clamp(count, 0, capacity); }

template <class Element, int Capacity, class Fields>
void PackList(const base::Table<Element, Capacity>& table, int count, Fields fields,
              std::string& out) {
  // Tables are 1-based, so elements 1 to n are packed.
  for (int i = 1; i <= Clamped(count, Capacity); ++i) fields(table[i], Packer{out});
}

template <class Element, int Capacity, class Fields>
void UnpackList(base::Table<Element, Capacity>& table, int count, Fields fields,
                const std::string& in, std::size_t& at) {
  // Every slot up to Capacity is reset first, so elements past the count never keep data from
  // before the restore.
  for (int i = 1; i <= Capacity; ++i) {
    table[i] = Element{};
    if (i <= count) fields(table[i], Unpacker{in, at});
  }
}

// The same part as `earlier` when the bytes agree, a new part otherwise.
InputPart Share(std::string bytes, const InputPart* earlier) {
  // Returning the earlier pointer lets the pointer comparisons in Differ and SameInput skip
  // reading bytes. It also keeps a single string for parts that are equal across copies.
  if (earlier != nullptr && *earlier && **earlier == bytes) return *earlier;
  return std::make_shared<const std::string>(std::move(bytes));
}

// Generic lambdas hand the field-list templates on as values. They work for const records when
// packing and for non-const ones when unpacking.
constexpr auto kAxis = [](auto& a, auto&& f) { AxisFields(a, f); };
constexpr auto kTier = [](auto& t, auto&& f) { TierFields(t, f); };
constexpr auto kOpening = [](auto& o, auto&& f) { OpeningFields(o, f); };
constexpr auto kDowel = [](auto& d, auto&& f) { DowelFields(d, f); };
constexpr auto kOpeningType = [](auto& o, auto&& f) { OpeningTypeFields(o, f); };
constexpr auto kBeam = [](auto& b, auto&& f) { BeamFields(b, f); };

std::string PackWall(const Wall& wall) {
  std::string out;
  // The counts come first, so that a wall part splits without unpacking.
  const int tiers = Clamped(wall.nTiers, kMaxTiers);
  const int openings = Clamped(wall.nOpenings, kMaxOpenings);
  const int dowels = Clamped(wall.nDowels, kMaxDowels);
  const Packer pack{out};
  pack(tiers);
  pack(openings);
  pack(dowels);
  WallHeaderFields(wall, pack);
  PackList(wall.tiers, tiers, kTier, out);
  PackList(wall.openings, openings, kOpening, out);
  PackList(wall.dowels, dowels, kDowel, out);
  return out;
}

// The counts are read into the wall first and then decide how many elements each list reads.
// Fields must come in PackWall's order.
void UnpackWall(const std::string& in, Wall& wall) {
  std::size_t at = 0;
  const Unpacker unpack{in, at};
  unpack(wall.nTiers);
  unpack(wall.nOpenings);
  unpack(wall.nDowels);
  WallHeaderFields(wall, unpack);
  UnpackList(wall.tiers, wall.nTiers, kTier, in, at);
  UnpackList(wall.openings, wall.nOpenings, kOpening, in, at);
  UnpackList(wall.dowels, wall.nDowels, kDowel, in, at);
}

// A count-prefixed list is an int count followed by the elements. This is why input_change skips
// sizeof(int) before the first axis, beam or opening type.
template <class Element, int Capacity, class Fields>
std::string PackedList(const base::Table<Element, Capacity>& table, int count, Fields fields) {
  std::string out;
  const int n = Clamped(count, Capacity);
  Packer{out}(n);
  PackList(table, n, fields, out);
  return out;
}

template <class Element, int Capacity, class Fields>
void UnpackCountedList(const std::string& in, int& count, base::Table<Element, Capacity>& table,
                       Fields fields) {
  std::size_t at = 0;
  Unpacker{in, at}(count);
  UnpackList(table, count, fields, in, at);
}

// A part too short to hold the count reads as 0.
int PackedCount(const std::string& part, std::size_t at) {
  int n = 0;
  if (part.size() >= at + sizeof n) std::memcpy(&n, part.data() + at, sizeof n);
  return n;
}

}  // namespace

// Walls are matched by position with previous, so editing wall 3 of 5 shares four wall parts.
// Deleting wall 1 moves every later wall onto a different slot, so those parts are stored anew
// unless their bytes agree.
InputCopy CopyInput(const Project& project, const InputCopy* previous) {
  InputCopy copy;
  std::string settings;
  SettingsFields(project.settings, Packer{settings});
  copy.settings = Share(std::move(settings), previous ? &previous->settings : nullptr);
  copy.xAxes = Share(PackedList(project.xAxes, project.nXAxes, kAxis),
                     previous ? &previous->xAxes : nullptr);
  copy.yAxes = Share(PackedList(project.yAxes, project.nYAxes, kAxis),
                     previous ? &previous->yAxes : nullptr);
  copy.openingTypes = Share(PackedList(project.openingTypes, project.nOpeningTypes, kOpeningType),
                            previous ? &previous->openingTypes : nullptr);
  copy.beams = Share(PackedList(project.beams, project.nBeams, kBeam),
                     previous ? &previous->beams : nullptr);
  const int walls = Clamped(project.nWalls, kMaxWalls);
  copy.walls.reserve(static_cast<std::size_t>(walls));
  for (int w = 1; w <= walls; ++w) {
    const std::size_t index = static_cast<std::size_t>(w - 1);
    const InputPart* earlier =
        previous && index < previous->walls.size() ? &previous->walls[index] : nullptr;
    copy.walls.push_back(Share(PackWall(project.walls[w]), earlier));
  }
  return copy;
}

void RestoreInput(const InputCopy& copy, Project& project) {
  std::size_t at = 0;
  // Settings carry no count, so they are reset before their fields are read over them.
  project.settings = ProjectSettings{};
  SettingsFields(project.settings, Unpacker{*copy.settings, at});
  UnpackCountedList(*copy.xAxes, project.nXAxes, project.xAxes, kAxis);
  UnpackCountedList(*copy.yAxes, project.nYAxes, project.yAxes, kAxis);
  UnpackCountedList(*copy.openingTypes, project.nOpeningTypes, project.openingTypes, kOpeningType);
  UnpackCountedList(*copy.beams, project.nBeams, project.beams, kBeam);
  // nWalls comes from the number of wall parts. Every wall up to kMaxWalls is reset before the
  // first nWalls are unpacked.
  project.nWalls = static_cast<int>(copy.walls.size());
  for (int w = 1; w <= kMaxWalls; ++w) {
    Wall& wall = project.walls[w];
    wall = Wall{};
    if (w <= project.nWalls) UnpackWall(*copy.walls[static_cast<std::size_t>(w - 1)], wall);
  }
}

bool SameInput(const InputCopy& a, const InputCopy& b) {
  // Two parts match when they are the same pointer, both null included, or when both are non-null
  // with equal bytes.
  auto same = [](const InputPart& x, const InputPart& y) { return x == y || (x && y && *x == *y); };
  if (!same(a.settings, b.settings) || !same(a.xAxes, b.xAxes) || !same(a.yAxes, b.yAxes) ||
      !same(a.openingTypes, b.openingTypes) || !same(a.beams, b.beams) ||
      a.walls.size() != b.walls.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.walls.size(); ++i) {
    if (!same(a.walls[i], b.walls[i])) return false;
  }
  return true;
}

PackedWall SplitWallPart(const std::string& part) {
  const auto count = [&part](int slot) {
    // The counts sit at bytes 0, 4 and 8 of the part. A negative or unreadable count is taken as
    // 0.
    return static_cast<std::size_t>(std::max(0, PackedCount(part, 4 * slot)));
  };
  const std::size_t tiers = count(0) * kPackedTierSize;
  const std::size_t openings = count(1) * kPackedOpeningSize;
  const std::size_t dowels = count(2) * kPackedDowelSize;
  const std::size_t header = std::min(kPackedWallHeaderSize, part.size());
  PackedWall packed;
  // Start offsets are held to the part's size, so a truncated part gives short or empty lists
  // instead of an out-of-range start. For example, counts 2, 1, 0 put the tiers at bytes 52 to 147
  // and the opening at 148 to 171, and leave the dowels empty.
  packed.header = part.substr(0, header);
  packed.tiers = part.substr(header, tiers);
  packed.openings = part.substr(std::min(part.size(), header + tiers), openings);
  packed.dowels = part.substr(std::min(part.size(), header + tiers + openings), dowels);
  return packed;
}

std::size_t OwnBytes(const InputCopy& copy, const InputCopy* shared) {
  // The shared block's counts and deleter beside each string.
  constexpr std::size_t kSharedBlockBytes = 24;
  std::set<const std::string*> theirs;
  if (shared != nullptr) {
    for (const InputPart* part : {&shared->settings, &shared->xAxes, &shared->yAxes,
                                  &shared->openingTypes, &shared->beams}) {
      theirs.insert(part->get());
    }
    for (const InputPart& part : shared->walls) theirs.insert(part.get());
  }
  std::set<const std::string*> counted;
  // The copy itself and its vector's allocated slots are counted whatever is shared.
  std::size_t bytes = sizeof(InputCopy) + copy.walls.capacity() * sizeof(InputPart);
  auto add = [&](const InputPart& part) {
    // Null parts, parts the shared copy also holds, and a part met a second time add nothing.
    if (!part || theirs.contains(part.get()) || !counted.insert(part.get()).second) return;
    // The string and the shared block that holds it.
    bytes += part->capacity() + sizeof(std::string) + kSharedBlockBytes;
  };
  for (const InputPart* part :
       {&copy.settings, &copy.xAxes, &copy.yAxes, &copy.openingTypes, &copy.beams}) {
    add(*part);
  }
  for (const InputPart& part : copy.walls) add(part);
  return bytes;
}

}  // namespace model
