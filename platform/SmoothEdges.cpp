#include "platform/SmoothEdges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

struct Corner {
  Vector2 P;
  std::uint32_t Index = 0;  // position in the triangle list
};

struct Edge {
  std::uint32_t From = 0, To = 0;  // point ids, From < To
  std::uint32_t Third = 0;         // the triangle's other point
};

struct Outline {
  Vector2 Normals[2]{};  // outward unit normals of the first two boundary edges met
  int Count = 0;
  Vector2 Offset{};  // half a pixel outward, along the corner's mitre
};

// Scratch space kept between shapes: a frame draws hundreds of them.
struct Scratch {
  std::vector<Corner> Corners;
  std::vector<std::uint32_t> Ids;  // point id of each triangle vertex
  std::vector<Vector2> Points;     // one per id
  std::vector<Edge> Edges;
  std::vector<Edge> Boundary;
  std::vector<Outline> Outlines;
};

Scratch& Work() {
  static Scratch scratch;
  return scratch;
}

float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Vertex Make(Vector2 p, Vector2 uv, Color c) { return {p.x, p.y, uv.x, uv.y, c.r, c.g, c.b, c.a}; }

// Gives equal points one id, so that triangles sharing an edge are seen to share it.
void NumberPoints(Scratch& s, const std::vector<Vector2>& triangles) {
  s.Corners.clear();
  for (std::uint32_t i = 0; i < triangles.size(); ++i) s.Corners.push_back({triangles[i], i});
  std::sort(s.Corners.begin(), s.Corners.end(),
            [](const Corner& a, const Corner& b) { return a.P.x != b.P.x ? a.P.x < b.P.x : a.P.y < b.P.y; });
  s.Ids.assign(triangles.size(), 0);
  s.Points.clear();
  for (std::size_t i = 0; i < s.Corners.size(); ++i) {
    if (i == 0 || s.Corners[i].P.x != s.Corners[i - 1].P.x || s.Corners[i].P.y != s.Corners[i - 1].P.y)
      s.Points.push_back(s.Corners[i].P);
    s.Ids[s.Corners[i].Index] = static_cast<std::uint32_t>(s.Points.size() - 1);
  }
}

// The edges that belong to one triangle only: the shape's outline.
void FindBoundary(Scratch& s) {
  s.Edges.clear();
  for (std::size_t t = 0; t + 2 < s.Ids.size(); t += 3) {
    const std::uint32_t a = s.Ids[t], b = s.Ids[t + 1], c = s.Ids[t + 2];
    if (a == b || b == c || a == c || Cross(s.Points[a], s.Points[b], s.Points[c]) == 0) continue;
    for (auto [u, v, w] : {std::array{a, b, c}, std::array{b, c, a}, std::array{c, a, b}})
      s.Edges.push_back({std::min(u, v), std::max(u, v), w});
  }
  std::sort(s.Edges.begin(), s.Edges.end(),
            [](const Edge& x, const Edge& y) { return x.From != y.From ? x.From < y.From : x.To < y.To; });
  s.Boundary.clear();
  for (std::size_t i = 0; i < s.Edges.size();) {
    std::size_t j = i + 1;
    while (j < s.Edges.size() && s.Edges[j].From == s.Edges[i].From && s.Edges[j].To == s.Edges[i].To) ++j;
    if (j - i == 1) s.Boundary.push_back(s.Edges[i]);
    i = j;
  }
}

// Each outline point moves half a pixel along the mitre of its two edges.
void PlaceOffsets(Scratch& s) {
  s.Outlines.assign(s.Points.size(), Outline{});
  for (const Edge& e : s.Boundary) {
    const Vector2 a = s.Points[e.From], b = s.Points[e.To];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    Vector2 n{(a.y - b.y) / length, (b.x - a.x) / length};
    const Vector2 third = s.Points[e.Third];
    if (n.x * (third.x - a.x) + n.y * (third.y - a.y) > 0) n = {-n.x, -n.y};
    for (std::uint32_t id : {e.From, e.To}) {
      Outline& o = s.Outlines[id];
      if (o.Count < 2) o.Normals[o.Count] = n;
      ++o.Count;
    }
  }
  for (Outline& o : s.Outlines) {
    if (o.Count == 0) continue;
    const Vector2 n1 = o.Normals[0], n2 = o.Count >= 2 ? o.Normals[1] : o.Normals[0];
    Vector2 m{n1.x + n2.x, n1.y + n2.y};
    const float length = std::hypot(m.x, m.y);
    if (o.Count != 2 || length < 1e-3f) {
      o.Offset = {n1.x * 0.5f, n1.y * 0.5f};
      continue;
    }
    m = {m.x / length, m.y / length};
    // The mitre's length keeps both edges half a pixel away; sharp corners are capped.
    const float scale = 0.5f / std::max(m.x * n1.x + m.y * n1.y, 0.25f);
    o.Offset = {m.x * scale, m.y * scale};
  }
}

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// A closed outline's offsets: half a pixel along each corner's mitre, away
// from the side `inside` names (+1: the polygon's interior is to the right of
// the walking direction on screen, -1: to the left).
void LoopOffsets(const std::vector<Vector2>& loop, float inside, std::vector<Vector2>& offsets) {
  const std::size_t n = loop.size();
  offsets.resize(n);
  const auto normal = [&](std::size_t i) {
    const Vector2 a = loop[i], b = loop[(i + 1) % n];
    const float scale = inside / std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    return Vector2{(b.y - a.y) * scale, (a.x - b.x) * scale};
  };
  Vector2 previous = normal(n - 1);
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 next = normal(i);
    Vector2 m{previous.x + next.x, previous.y + next.y};
    const float length = std::sqrt(m.x * m.x + m.y * m.y);
    if (length < 1e-3f) {
      offsets[i] = {next.x * 0.5f, next.y * 0.5f};
    } else {
      m = {m.x / length, m.y / length};
      const float scale = 0.5f / std::max(m.x * next.x + m.y * next.y, 0.25f);
      offsets[i] = {m.x * scale, m.y * scale};
    }
    previous = next;
  }
}

float SignedArea(const std::vector<Vector2>& loop) {
  float area = 0;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Vector2 a = loop[i], b = loop[(i + 1) % loop.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

// The corners of a fan (c0, c1, c2), (c0, c2, c3), ... as tessellate::ConvexFan
// and tessellate::Rect make it, without repeated points, and its signed area;
// false for other triangles.
bool FanOutline(const std::vector<Vector2>& t, std::vector<Vector2>& loop, float& area) {
  loop.clear();
  loop.push_back(t[0]);
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    if (!Same(t[i], t[0]) || (i > 0 && !Same(t[i + 1], t[i - 1]))) return false;
    if (!Same(t[i + 1], loop.back())) loop.push_back(t[i + 1]);
    if (!Same(t[i + 2], loop.back())) loop.push_back(t[i + 2]);
  }
  if (loop.size() > 1 && Same(loop.back(), loop.front())) loop.pop_back();
  if (loop.size() < 3) return false;
  area = SignedArea(loop);
  return area != 0;
}

// The two loops of a band of quads (a_i, b_i, b_j, a_i, b_j, a_j), j = i + 1
// around, as tessellate::RoundedRing and InnerFrame make it.
bool RingOutlines(const std::vector<Vector2>& t, std::vector<Vector2>& first, std::vector<Vector2>& second) {
  if (t.size() < 18 || t.size() % 6 != 0) return false;
  first.clear();
  second.clear();
  const std::size_t quads = t.size() / 6;
  for (std::size_t q = 0; q < quads; ++q) {
    const Vector2* v = &t[6 * q];
    const Vector2* next = &t[6 * ((q + 1) % quads)];
    if (!Same(v[3], v[0]) || !Same(v[4], v[2]) || !Same(v[5], next[0]) || !Same(v[2], next[1])) return false;
    first.push_back(v[0]);
    second.push_back(v[1]);
  }
  return true;
}

Vector2 Plus(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
Vector2 Minus(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }

struct Loops {
  std::vector<Vector2> First, Second, FirstOffsets, SecondOffsets;
};

Loops& LoopWork() {
  static Loops loops;
  return loops;
}

// Writes a loop's pulled-in and pushed-out points (the colour, then clear)
// from vertex `at` of the mesh and the band between them; returns the indices
// written.
std::uint16_t* AddLoop(const Batch::MeshSpace& mesh, std::uint16_t at, std::uint16_t* indices,
                       const std::vector<Vector2>& loop, const std::vector<Vector2>& offsets, Vector2 uv, Color color) {
  const auto n = static_cast<std::uint16_t>(loop.size());
  const Color clear{color.r, color.g, color.b, 0};
  Vertex* inner = mesh.Vertices + at;
  Vertex* outer = inner + n;
  for (std::size_t i = 0; i < n; ++i) {
    inner[i] = Make(Minus(loop[i], offsets[i]), uv, color);
    outer[i] = Make(Plus(loop[i], offsets[i]), uv, clear);
  }
  const auto first = static_cast<std::uint16_t>(mesh.First + at);
  for (std::uint16_t i = 0; i < n; ++i) {
    const auto j = static_cast<std::uint16_t>(i + 1 == n ? 0 : i + 1);
    const auto a = static_cast<std::uint16_t>(first + i), b = static_cast<std::uint16_t>(first + j);
    const auto c = static_cast<std::uint16_t>(b + n), d = static_cast<std::uint16_t>(a + n);
    *indices++ = a, *indices++ = b, *indices++ = c, *indices++ = a, *indices++ = c, *indices++ = d;
  }
  return indices;
}

// Whether a mesh of this many points fits one draw call (16-bit indices).
bool Fits(std::size_t points) { return points <= Batch::MaxVertices; }

bool AppendFan(Batch& batch, const std::vector<Vector2>& triangles, Vector2 uv, Color color) {
  Loops& w = LoopWork();
  float area = 0;
  if (!FanOutline(triangles, w.First, area) || !Fits(2 * w.First.size())) return false;
  LoopOffsets(w.First, area > 0 ? 1.0f : -1.0f, w.FirstOffsets);
  const std::size_t n = w.First.size();
  const Batch::MeshSpace mesh = batch.AddMesh(2 * n, 6 * n + 3 * (n - 2));
  std::uint16_t* indices = AddLoop(mesh, 0, mesh.Indices, w.First, w.FirstOffsets, uv, color);
  for (std::uint16_t i = 1; i + 1u < n; ++i)
    *indices++ = mesh.First, *indices++ = static_cast<std::uint16_t>(mesh.First + i),
    *indices++ = static_cast<std::uint16_t>(mesh.First + i + 1);
  return true;
}

bool AppendRing(Batch& batch, const std::vector<Vector2>& triangles, Vector2 uv, Color color) {
  Loops& w = LoopWork();
  if (!RingOutlines(triangles, w.First, w.Second) || !Fits(4 * w.First.size())) return false;
  // Each loop's outside is away from the band: the loop with the larger area is the outer one.
  const float a1 = SignedArea(w.First), a2 = SignedArea(w.Second);
  if (a1 == 0 || a2 == 0 || (a1 > 0) != (a2 > 0)) return false;
  const bool firstOuter = std::abs(a1) > std::abs(a2);
  const float sign = a1 > 0 ? 1.0f : -1.0f;
  LoopOffsets(w.First, firstOuter ? sign : -sign, w.FirstOffsets);
  LoopOffsets(w.Second, firstOuter ? -sign : sign, w.SecondOffsets);
  const auto n = static_cast<std::uint16_t>(w.First.size());
  const Batch::MeshSpace mesh = batch.AddMesh(4u * n, 18u * n);
  std::uint16_t* indices = AddLoop(mesh, 0, mesh.Indices, w.First, w.FirstOffsets, uv, color);
  indices = AddLoop(mesh, static_cast<std::uint16_t>(2 * n), indices, w.Second, w.SecondOffsets, uv, color);
  const auto a = mesh.First, b = static_cast<std::uint16_t>(mesh.First + 2 * n);
  for (std::uint16_t i = 0; i < n; ++i) {
    const auto j = static_cast<std::uint16_t>(i + 1 == n ? 0 : i + 1);
    const auto ai = static_cast<std::uint16_t>(a + i), aj = static_cast<std::uint16_t>(a + j);
    const auto bi = static_cast<std::uint16_t>(b + i), bj = static_cast<std::uint16_t>(b + j);
    *indices++ = ai, *indices++ = bi, *indices++ = bj, *indices++ = ai, *indices++ = bj, *indices++ = aj;
  }
  return true;
}

}  // namespace

void AppendSmoothShape(Batch& batch, const std::vector<Vector2>& triangles, Vector2 uv, Color color) {
  float minX = triangles[0].x, maxX = minX, minY = triangles[0].y, maxY = minY;
  for (const Vector2& p : triangles) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // Too thin to pull in: drawn as it is.
  if (maxX - minX < 1.5f || maxY - minY < 1.5f) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
      batch.Triangle(Make(triangles[i], uv, color), Make(triangles[i + 1], uv, color),
                     Make(triangles[i + 2], uv, color));
    return;
  }
  // Fans and bands of quads (what the tessellator makes) have their outline at
  // hand; any other triangles are searched for the edges they do not share.
  if (AppendFan(batch, triangles, uv, color) || AppendRing(batch, triangles, uv, color)) return;
  Scratch& s = Work();
  NumberPoints(s, triangles);
  FindBoundary(s);
  PlaceOffsets(s);
  const auto inner = [&](std::uint32_t id) {
    const Vector2 p = s.Points[id], o = s.Outlines[id].Offset;
    return Make({p.x - o.x, p.y - o.y}, uv, color);
  };
  for (std::size_t t = 0; t + 2 < s.Ids.size(); t += 3)
    batch.Triangle(inner(s.Ids[t]), inner(s.Ids[t + 1]), inner(s.Ids[t + 2]));
  const Color clear{color.r, color.g, color.b, 0};
  for (const Edge& e : s.Boundary) {
    const Vector2 a = s.Points[e.From], b = s.Points[e.To];
    const Vector2 oa = s.Outlines[e.From].Offset, ob = s.Outlines[e.To].Offset;
    const Vertex band[4] = {inner(e.From), inner(e.To), Make({b.x + ob.x, b.y + ob.y}, uv, clear),
                            Make({a.x + oa.x, a.y + oa.y}, uv, clear)};
    batch.Quad(band);
  }
}

}  // namespace platform
