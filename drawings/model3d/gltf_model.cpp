// The glTF binary of the house; see gltf_model.h.
#include "drawings/model3d/gltf_model.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/code_pages.h"
#include "drawings/labels.h"

namespace drawings {

namespace {

// The glTF enumeration values for buffer view targets and accessor component types.
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;
constexpr int kFloat = 5126;
constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;
// Mesh hues are clamped into 0 … 7, one material per family used.
constexpr int kHueFamilies = 8;
constexpr int kVertexStride = 24;  // position and normal, three floats each

// Writes the shortest text that reads back as the same float; if the conversion fails, nothing is
// appended.
void AppendFloat(std::string& out, float value) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  out.append(text, ec == std::errc{} ? end : text);
}

void AppendNumber(std::string& out, long long value) { out += std::to_string(value); }

void AppendString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

// The brightest shade of the screen's ramp of a hue family: full in the
// channels of the family's bits (blue 1, green 2, red 4), dark in the others;
// greys for 0 and 7. As linear factors.
std::array<float, 3> HueColour(int family) {
  // The sRGB decoding curve. 252 gives about 0.973 and 63 about 0.050, so family 4 is {0.973,
  // 0.050, 0.050}.
  const auto linear = [](int value) {
    const double c = value / 255.0;
    return static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
  };
  const bool grey = family == 0 || family == 7;
  const auto channel = [&](int bit) { return linear(grey || (family & bit) ? 252 : 63); };
  return {channel(4), channel(2), channel(1)};
}

// Program coordinates (cm, Z up) to glTF's (m, Y up).
std::array<float, 3> ToGltf(float x, float y, float z) {
  // Metres with Y up, keeping the axes right-handed by negating y: (100, 200, 300) becomes (1, 3,
  // −2).
  return {x / 100.0f, z / 100.0f, -y / 100.0f};
}

void AppendBytes(std::string& out, const void* data, std::size_t size) {
  out.append(static_cast<const char*>(data), size);
}

// Always little-endian, whatever the host order, as the GLB container requires.
void AppendU32(std::string& out, std::uint32_t value) {
  const std::array<char, 4> bytes = {
      static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
      static_cast<char>((value >> 16) & 0xFF), static_cast<char>((value >> 24) & 0xFF)};
  out.append(bytes.data(), bytes.size());
}

void AppendF32(std::string& out, float value) {
  AppendU32(out, std::bit_cast<std::uint32_t>(value));
}

// GLB chunks must be 4-byte multiples: the JSON chunk is padded with spaces and the binary chunk
// with zeros.
void PadTo4(std::string& out, char fill) {
  while (out.size() % 4 != 0) out += fill;
}

// Where one log's data lies in the binary chunk.
struct MeshData {
  // Byte offset of the log's first vertex within the vertex data.
  std::size_t vertexOffset = 0;
  // Byte offset within its own index string, the 16-bit or the 32-bit one.
  std::size_t indexOffset = 0;
  bool wide = false;  // 32-bit indices
  std::array<float, 3> low{}, high{};
};

}  // namespace

std::string GltfBinary(const model::Project& project, const std::vector<LogMesh>& meshes) {
  // The binary chunk: every vertex in one strided view, then the 16-bit
  // indices, then the 32-bit ones.
  std::string vertices;
  std::string shortIndices;
  std::string wideIndices;
  // data runs parallel to meshes. Meshes without indices are skipped here and in the accessor
  // pass, so their entries stay default.
  std::vector<MeshData> data(meshes.size());
  // Hue families get material numbers in order of first use, −1 meaning unused.
  std::array<int, kHueFamilies> material{};
  material.fill(-1);
  int materials = 0;
  for (std::size_t m = 0; m < meshes.size(); ++m) {
    const LogMesh& mesh = meshes[m];
    if (mesh.indices.empty()) continue;
    MeshData& d = data[m];
    d.vertexOffset = vertices.size();
    // The bounds start at the extremes so the first vertex sets both.
    d.low.fill(std::numeric_limits<float>::max());
    d.high.fill(std::numeric_limits<float>::lowest());
    for (const MeshVertex& v : mesh.vertices) {
      const std::array<float, 3> p = ToGltf(v.x, v.y, v.z);
      // Normals get the same axis swap as the positions, without the scaling.
      const std::array<float, 3> n = {v.nx, v.nz, -v.ny};
      for (int k = 0; k < 3; ++k) {
        d.low[k] = std::min(d.low[k], p[k]);
        d.high[k] = std::max(d.high[k], p[k]);
        AppendF32(vertices, p[k]);
      }
      for (const float c : n) AppendF32(vertices, c);
    }
    // More than 65535 vertices need 32-bit indices; each mesh's indices go wholly into one of the
    // two strings.
    d.wide = mesh.vertices.size() > 65535;
    std::string& indices = d.wide ? wideIndices : shortIndices;
    d.indexOffset = indices.size();
    for (const std::uint32_t i : mesh.indices) {
      if (d.wide) {
        AppendU32(indices, i);
      } else {
        // Low byte first, giving a little-endian 16-bit index.
        indices += static_cast<char>(i & 0xFF);
        indices += static_cast<char>((i >> 8) & 0xFF);
      }
    }
    const int hue = std::clamp(mesh.hue, 0, kHueFamilies - 1);
    if (material[hue] < 0) material[hue] = materials++;
  }
  // The vertex data is a multiple of 24 bytes. The padding after the 16-bit indices aligns the
  // 32-bit ones: three short indices take 6 bytes plus 2 of padding.
  std::string bin = vertices;
  const std::size_t shortStart = bin.size();
  bin += shortIndices;
  PadTo4(bin, '\0');
  const std::size_t wideStart = bin.size();
  bin += wideIndices;

  std::string json = R"({"asset":{"version":"2.0","generator":"kelmira"},"scene":0,)";
  // Buffer views present, in order: vertices, short, wide.
  int views = 0;
  // View numbers go only to the parts present; with no wide meshes, for example, the vertices get
  // 0 and the short indices 1.
  const int vertexView = vertices.empty() ? -1 : views++;
  const int shortView = shortIndices.empty() ? -1 : views++;
  const int wideView = wideIndices.empty() ? -1 : views++;
  // An empty binary chunk writes no buffers and no buffer views.
  if (!bin.empty()) {
    json += R"("buffers":[{"byteLength":)";
    AppendNumber(json, static_cast<long long>(bin.size()));
    json += "}],\"bufferViews\":[";
    const auto view = [&](std::size_t offset, std::size_t length, int target, bool strided,
                          bool first) {
      if (!first) json += ',';
      json += R"({"buffer":0,"byteOffset":)";
      AppendNumber(json, static_cast<long long>(offset));
      json += R"(,"byteLength":)";
      AppendNumber(json, static_cast<long long>(length));
      if (strided) {
        json += R"(,"byteStride":)";
        AppendNumber(json, kVertexStride);
      }
      json += R"(,"target":)";
      AppendNumber(json, target);
      json += '}';
    };
    view(0, vertices.size(), kArrayBuffer, true, true);
    if (shortView >= 0) view(shortStart, shortIndices.size(), kElementArrayBuffer, false, false);
    if (wideView >= 0) view(wideStart, wideIndices.size(), kElementArrayBuffer, false, false);
    json += "],";
  }

  // Three accessors per log with faces: positions, normals, indices.
  std::string accessors;
  std::string meshList;
  std::vector<int> meshOf(meshes.size(), -1);
  int meshCount = 0;
  for (std::size_t m = 0; m < meshes.size(); ++m) {
    const LogMesh& mesh = meshes[m];
    if (mesh.indices.empty()) continue;
    const MeshData& d = data[m];
    // The n-th mesh with faces owns accessors 3n, 3n + 1 and 3n + 2.
    const int first = 3 * meshCount;
    for (int k = 0; k < 2; ++k) {
      if (!accessors.empty()) accessors += ',';
      accessors += R"({"bufferView":)";
      AppendNumber(accessors, vertexView);
      accessors += R"(,"byteOffset":)";
      // Normals are read from the same interleaved vertices, 12 bytes after each position.
      AppendNumber(accessors, static_cast<long long>(d.vertexOffset + 12 * k));
      accessors += R"(,"componentType":)";
      AppendNumber(accessors, kFloat);
      accessors += R"(,"count":)";
      AppendNumber(accessors, static_cast<long long>(mesh.vertices.size()));
      accessors += R"(,"type":"VEC3")";
      // glTF requires min and max on POSITION accessors, so only k = 0 gets them.
      if (k == 0) {
        accessors += R"(,"min":[)";
        for (int c = 0; c < 3; ++c) {
          if (c > 0) accessors += ',';
          AppendFloat(accessors, d.low[c]);
        }
        accessors += R"(],"max":[)";
        for (int c = 0; c < 3; ++c) {
          if (c > 0) accessors += ',';
          AppendFloat(accessors, d.high[c]);
        }
        accessors += ']';
      }
      accessors += '}';
    }
    accessors += R"(,{"bufferView":)";
    AppendNumber(accessors, d.wide ? wideView : shortView);
    accessors += R"(,"byteOffset":)";
    AppendNumber(accessors, static_cast<long long>(d.indexOffset));
    accessors += R"(,"componentType":)";
    AppendNumber(accessors, d.wide ? kUnsignedInt : kUnsignedShort);
    accessors += R"(,"count":)";
    AppendNumber(accessors, static_cast<long long>(mesh.indices.size()));
    accessors += R"(,"type":"SCALAR"})";

    if (meshCount > 0) meshList += ',';
    meshList += R"({"name":)";
    AppendString(meshList, mesh.label);
    meshList += R"(,"primitives":[{"attributes":{"POSITION":)";
    AppendNumber(meshList, first);
    meshList += R"(,"NORMAL":)";
    AppendNumber(meshList, first + 1);
    meshList += R"(},"indices":)";
    AppendNumber(meshList, first + 2);
    meshList += R"(,"material":)";
    AppendNumber(meshList, material[std::clamp(mesh.hue, 0, kHueFamilies - 1)]);
    meshList += "}]}";
    // meshOf maps an input index to its glTF mesh number, or −1 for a log without faces.
    meshOf[m] = meshCount++;
  }
  if (meshCount > 0) {
    json += "\"accessors\":[" + accessors + "],\"meshes\":[" + meshList + "],\"materials\":[";
    for (int k = 0; k < materials; ++k) {
      // Finds the hue holding material number k, so the materials are listed in number order.
      const int hue =
          static_cast<int>(std::find(material.begin(), material.end(), k) - material.begin());
      if (k > 0) json += ',';
      json += R"({"name":"hue )";
      AppendNumber(json, hue);
      json += R"(","pbrMetallicRoughness":{"baseColorFactor":[)";
      for (const float c : HueColour(hue)) {
        AppendFloat(json, c);
        json += ',';
      }
      json += R"(1],"metallicFactor":0,"roughnessFactor":0.8},"doubleSided":true})";
    }
    json += "],";
  }

  // Nodes: every log in table order (node index = log index − 1), then a
  // root per wall holding its logs.
  const int walls = std::clamp(project.nWalls, 0, model::kMaxWalls);
  // Indexed by wall number 1 … walls; entry 0 stays unused.
  std::vector<std::vector<int>> wallLogs(static_cast<std::size_t>(walls) + 1);
  std::vector<int> roots;
  // With no logs and no walls a single empty node is written, so the node list is never empty.
  json += meshes.empty() && walls == 0 ? "\"nodes\":[{}" : "\"nodes\":[";
  for (std::size_t m = 0; m < meshes.size(); ++m) {
    const LogMesh& mesh = meshes[m];
    if (m > 0) json += ',';
    json += R"({"name":)";
    AppendString(json, mesh.label);
    if (meshOf[m] >= 0) {
      json += R"(,"mesh":)";
      AppendNumber(json, meshOf[m]);
    }
    json += R"(,"extras":{"log":)";
    AppendNumber(json, mesh.log);
    json += R"(,"group":)";
    AppendNumber(json, mesh.group);
    json += R"(,"wall":)";
    AppendNumber(json, mesh.wall);
    json += R"(,"course":)";
    AppendNumber(json, mesh.course);
    json += R"(,"piece":)";
    AppendNumber(json, mesh.piece);
    json += R"(,"beam":)";
    json += mesh.wall == 0 ? "true" : "false";
    json += "}}";
    // Logs of an existing wall become that wall's children. Beams (wall 0) and logs with any other
    // wall number are scene roots themselves.
    if (mesh.wall >= 1 && mesh.wall <= walls) {
      wallLogs[static_cast<std::size_t>(mesh.wall)].push_back(static_cast<int>(m));
    } else {
      roots.push_back(static_cast<int>(m));
    }
  }
  for (int w = 1; w <= walls; ++w) {
    // Wall nodes follow the log nodes: with 5 logs, wall 2 is node 6.
    roots.push_back(static_cast<int>(meshes.size()) + w - 1);
    if (!meshes.empty() || w > 1) json += ',';
    json += R"({"name":)";
    AppendString(json, base::Cp866ToUtf8(WallLabel(project, w).spanLabel));
    const std::vector<int>& children = wallLogs[static_cast<std::size_t>(w)];
    if (!children.empty()) {
      json += R"(,"children":[)";
      for (std::size_t k = 0; k < children.size(); ++k) {
        if (k > 0) json += ',';
        AppendNumber(json, children[k]);
      }
      json += ']';
    }
    json += R"(,"extras":{"wall":)";
    AppendNumber(json, w);
    json += "}}";
  }
  json += R"(],"scenes":[{)";
  // The beams and stray logs are appended before the walls; sorting lists the scene's roots in
  // node order.
  std::sort(roots.begin(), roots.end());
  if (!roots.empty()) json += R"("nodes":[)";
  for (std::size_t k = 0; k < roots.size(); ++k) {
    if (k > 0) json += ',';
    AppendNumber(json, roots[k]);
  }
  if (!roots.empty()) json += ']';
  json += "}]}";
  // Padding comes only after the JSON is complete; the second PadTo4 covers a binary chunk that
  // ends with 16-bit indices.
  PadTo4(json, ' ');
  PadTo4(bin, '\0');

  std::string out;
  // 12 header bytes plus an 8-byte header per chunk. JSON of 400 bytes and binary of 1000 give 12
  // + 8 + 400 + 8 + 1000 = 1428.
  const std::size_t total = 12 + 8 + json.size() + (bin.empty() ? 0 : 8 + bin.size());
  out.reserve(total);
  AppendBytes(out, "glTF", 4);
  // GLB container version 2.
  AppendU32(out, 2);
  AppendU32(out, static_cast<std::uint32_t>(total));
  AppendU32(out, static_cast<std::uint32_t>(json.size()));
  AppendBytes(out, "JSON", 4);
  out += json;
  if (!bin.empty()) {
    AppendU32(out, static_cast<std::uint32_t>(bin.size()));
    // The four bytes include the terminating zero of "BIN", giving the binary chunk's type code.
    AppendBytes(out, "BIN\0", 4);
    out += bin;
  }
  return out;
}

}  // namespace drawings
