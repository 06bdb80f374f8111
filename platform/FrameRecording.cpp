#include "platform/FrameRecording.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace platform {

namespace {

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
  return hash ^ (hash >> 31);
}

// Of the three vertices' bytes, eight at a time.
std::uint64_t HashOf(const Vertex& a, const Vertex& b, const Vertex& c, unsigned texture) {
  static_assert(sizeof(Vertex) == 20);
  std::uint64_t words[8] = {};
  std::memcpy(reinterpret_cast<unsigned char*>(words), &a, sizeof(Vertex));
  std::memcpy(reinterpret_cast<unsigned char*>(words) + sizeof(Vertex), &b, sizeof(Vertex));
  std::memcpy(reinterpret_cast<unsigned char*>(words) + 2 * sizeof(Vertex), &c, sizeof(Vertex));
  words[7] ^= static_cast<std::uint64_t>(texture) << 32;
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const std::uint64_t word : words) hash = Mix(hash, word);
  return hash;
}

// The old triangles not matched by their place (`which`, by index), found by
// hash: open addressing, a slot per index, twice as many slots as triangles.
class HashTable {
 public:
  HashTable(const std::vector<FrameRecording::Triangle>& triangles, const std::vector<std::uint32_t>& which)
      : triangles_(triangles) {
    std::size_t size = 16;
    while (size < 2 * which.size()) size *= 2;
    mask_ = size - 1;
    slots_.assign(size, Empty);
    for (const std::uint32_t i : which) {
      std::size_t slot = triangles[i].Hash & mask_;
      while (slots_[slot] != Empty) slot = (slot + 1) & mask_;
      slots_[slot] = i;
    }
  }
  // Calls `take(index)` for each old triangle of this hash, in turn, until it returns true.
  template <typename Take>
  bool Find(std::uint64_t hash, Take take) {
    for (std::size_t slot = hash & mask_; slots_[slot] != Empty; slot = (slot + 1) & mask_)
      if (slots_[slot] != Taken && triangles_[slots_[slot]].Hash == hash && take(slot, slots_[slot])) return true;
    return false;
  }
  // A triangle matched already: no later one can take it.
  void Remove(std::size_t slot) { slots_[slot] = Taken; }

 private:
  static constexpr std::uint32_t Empty = 0xffffffff, Taken = 0xfffffffe;
  const std::vector<FrameRecording::Triangle>& triangles_;
  std::vector<std::uint32_t> slots_;
  std::size_t mask_ = 0;
};

bool SameVertex(const Vertex& a, const Vertex& b) { return std::memcmp(&a, &b, sizeof(Vertex)) == 0; }

bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

PixelRect Whole(const FrameRecording& frame) { return {0, 0, frame.PixelWidth(), frame.PixelHeight()}; }

long long Area(const PixelRect& r) { return static_cast<long long>(r.X1 - r.X0) * (r.Y1 - r.Y0); }

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.X0, b.X0), std::min(a.Y0, b.Y0), std::max(a.X1, b.X1), std::max(a.Y1, b.Y1)};
}

// The positions (into `sequence`) of a longest strictly increasing subsequence.
std::vector<std::size_t> LongestIncreasing(const std::vector<std::uint32_t>& sequence) {
  std::vector<std::size_t> tails;  // position of the smallest tail of each length
  std::vector<std::size_t> previous(sequence.size(), std::numeric_limits<std::size_t>::max());
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    // Mostly the sequence keeps rising: each value then lengthens the longest run.
    if (!tails.empty() && sequence[tails.back()] < sequence[i]) {
      previous[i] = tails.back();
      tails.push_back(i);
      continue;
    }
    const auto at = std::lower_bound(tails.begin(), tails.end(), sequence[i],
                                     [&](std::size_t t, std::uint32_t value) { return sequence[t] < value; });
    if (at != tails.begin()) previous[i] = *(at - 1);
    if (at == tails.end())
      tails.push_back(i);
    else
      *at = i;
  }
  std::vector<std::size_t> kept(tails.size());
  std::size_t i = tails.empty() ? 0 : tails.back();
  for (std::size_t k = tails.size(); k-- > 0; i = previous[i]) kept[k] = i;
  return kept;
}

// Marks the tiles that changed boxes touch and returns them as rectangles:
// runs of tiles in a row, stacked with the same runs of the rows below.
std::vector<PixelRect> TileRects(const std::vector<PixelRect>& boxes, int width, int height, int tile) {
  const int columns = (width + tile - 1) / tile, rows = (height + tile - 1) / tile;
  std::vector<unsigned char> dirty(static_cast<std::size_t>(columns) * rows, 0);
  for (const PixelRect& box : boxes)
    for (int row = box.Y0 / tile; row <= (box.Y1 - 1) / tile; ++row)
      std::fill_n(dirty.begin() + row * columns + box.X0 / tile, (box.X1 - 1) / tile - box.X0 / tile + 1, 1);
  std::vector<PixelRect> rects;  // in tiles while being built
  std::vector<std::size_t> open, stillOpen;
  for (int row = 0; row < rows; ++row) {
    stillOpen.clear();
    for (int column = 0; column < columns;) {
      if (!dirty[static_cast<std::size_t>(row) * columns + column]) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < columns && dirty[static_cast<std::size_t>(row) * columns + column]) ++column;
      const auto above = std::find_if(open.begin(), open.end(),
                                      [&](std::size_t r) { return rects[r].X0 == start && rects[r].X1 == column; });
      if (above != open.end()) {
        rects[*above].Y1 = row + 1;
        stillOpen.push_back(*above);
      } else {
        rects.push_back({start, row, column, row + 1});
        stillOpen.push_back(rects.size() - 1);
      }
    }
    std::swap(open, stillOpen);
  }
  for (PixelRect& r : rects)
    r = {r.X0 * tile, r.Y0 * tile, std::min(r.X1 * tile, width), std::min(r.Y1 * tile, height)};
  return rects;
}

constexpr std::size_t MostRectsJoined = 400;

// Emptied for the next frame, and freed when it is more than four times as
// large as the last frame needed (and more than a few pages).
template <typename Item>
void EmptyForNextFrame(std::vector<Item>& items) {
  constexpr std::size_t KeptBytes = 64 << 10;
  if (items.capacity() * sizeof(Item) > KeptBytes && items.capacity() > 4 * items.size())
    std::vector<Item>().swap(items);
  else
    items.clear();
}

bool SameCalls(const FrameRecording& a, const FrameRecording& b) {
  return std::equal(a.Calls().begin(), a.Calls().end(), b.Calls().begin(), b.Calls().end(),
                    [](const RecordedCall& x, const RecordedCall& y) {
                      return x.Texture == y.Texture && x.FirstVertex == y.FirstVertex &&
                             x.VertexCount == y.VertexCount && x.FirstIndex == y.FirstIndex &&
                             x.IndexCount == y.IndexCount && x.Clears == y.Clears &&
                             SameColor(x.ClearColor, y.ClearColor);
                    });
}

}  // namespace

void FrameRecording::Start(int width, int height, int pixelWidth, int pixelHeight) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  pixelWidth_ = std::max(pixelWidth, 0);
  pixelHeight_ = std::max(pixelHeight, 0);
  toPixelsX_ = static_cast<float>(pixelWidth_) / static_cast<float>(width_);
  toPixelsY_ = static_cast<float>(pixelHeight_) / static_cast<float>(height_);
  clears_ = 0;
  clearedFirst_ = false;
  // The frame before last was drawn into these. Where it used little of what
  // a far larger frame once needed (a game's board left for the village), that
  // room is given back: frames alike reuse it, a screen left keeps none.
  EmptyForNextFrame(vertices_);
  EmptyForNextFrame(indices_);
  EmptyForNextFrame(calls_);
  EmptyForNextFrame(triangles_);
  indexedCalls_ = 0;
}

void FrameRecording::Clear(Color color) {
  if (clears_ == 0 && indices_.empty()) clearedFirst_ = true;
  ++clears_;
  clearColor_ = color;
  calls_.push_back({0, static_cast<std::uint32_t>(vertices_.size()), 0, static_cast<std::uint32_t>(indices_.size()), 0,
                    true, color});
}

void FrameRecording::Draw(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
                          unsigned texture) {
  calls_.push_back({texture,
                    static_cast<std::uint32_t>(vertices_.size()),
                    static_cast<std::uint32_t>(vertexCount),
                    static_cast<std::uint32_t>(indices_.size()),
                    static_cast<std::uint32_t>(indexCount / 3 * 3),
                    false,
                    {}});
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  indices_.insert(indices_.end(), indices, indices + indexCount / 3 * 3);
}

// Hashed and boxed only when a comparison asks: a frame drawn whole never needs them.
void FrameRecording::IndexTriangles() const {
  for (; indexedCalls_ < calls_.size(); ++indexedCalls_) IndexCall(indexedCalls_);
}

void FrameRecording::IndexCall(std::size_t number) const {
  const auto fullFrame = PixelRect{0, 0, pixelWidth_, pixelHeight_};
  const RecordedCall& recorded = calls_[number];
  if (recorded.Clears) return;
  const auto call = static_cast<std::uint32_t>(number);
  const Vertex* base = vertices_.data() + recorded.FirstVertex;
  const std::uint16_t* indices = indices_.data() + recorded.FirstIndex;
  const unsigned texture = recorded.Texture;
  for (std::uint32_t i = 0; i + 2 < recorded.IndexCount; i += 3) {
    const Vertex &a = base[indices[i]], &b = base[indices[i + 1]], &c = base[indices[i + 2]];
    const float minX = std::min({a.X, b.X, c.X}) * toPixelsX_, maxX = std::max({a.X, b.X, c.X}) * toPixelsX_;
    const float minY = std::min({a.Y, b.Y, c.Y}) * toPixelsY_, maxY = std::max({a.Y, b.Y, c.Y}) * toPixelsY_;
    PixelRect box = fullFrame;
    // A pixel is touched when its centre is inside; one more all round is to spare.
    if (std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) && std::isfinite(maxY)) {
      const auto clampTo = [](float value, int limit) {
        return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(limit)));
      };
      box = {clampTo(std::floor(minX) - 1, pixelWidth_), clampTo(std::floor(minY) - 1, pixelHeight_),
             clampTo(std::ceil(maxX) + 1, pixelWidth_), clampTo(std::ceil(maxY) + 1, pixelHeight_)};
    }
    triangles_.push_back({HashOf(a, b, c, texture), box, call});
  }
}

namespace {

bool SameCall(const FrameRecording& a, std::size_t i, const FrameRecording& b, std::size_t j) {
  const RecordedCall &x = a.Calls()[i], &y = b.Calls()[j];
  if (x.Clears || y.Clears) return x.Clears == y.Clears && SameColor(x.ClearColor, y.ClearColor);
  return x.Texture == y.Texture && x.VertexCount == y.VertexCount && x.IndexCount == y.IndexCount &&
         std::memcmp(a.Vertices().data() + x.FirstVertex, b.Vertices().data() + y.FirstVertex,
                     x.VertexCount * sizeof(Vertex)) == 0 &&
         std::memcmp(a.Indices().data() + x.FirstIndex, b.Indices().data() + y.FirstIndex,
                     x.IndexCount * sizeof(std::uint16_t)) == 0;
}

}  // namespace

FrameRecording::SharedEnds FrameRecording::IndexLike(const FrameRecording& before) const {
  if (indexedCalls_ != 0 || width_ != before.width_ || height_ != before.height_ || pixelWidth_ != before.pixelWidth_ ||
      pixelHeight_ != before.pixelHeight_) {
    IndexTriangles();
    return {};
  }
  before.IndexTriangles();
  const std::size_t calls = calls_.size(), oldCalls = before.calls_.size();
  std::size_t startCalls = 0;
  while (startCalls < calls && startCalls < oldCalls && SameCall(*this, startCalls, before, startCalls)) ++startCalls;
  std::size_t endCalls = 0;
  while (endCalls < calls - startCalls && endCalls < oldCalls - startCalls &&
         SameCall(*this, calls - 1 - endCalls, before, oldCalls - 1 - endCalls))
    ++endCalls;
  const auto trianglesOf = [](const RecordedCall& call) { return call.Clears ? 0 : std::size_t{call.IndexCount / 3}; };
  SharedEnds shared;
  for (std::size_t c = 0; c < startCalls; ++c) shared.Start += trianglesOf(calls_[c]);
  for (std::size_t c = calls - endCalls; c < calls; ++c) shared.End += trianglesOf(calls_[c]);
  // Between the ends, a frame of as many calls as the last (a pulse, a tile
  // moved in place) also takes the triangles of each call alike at its place.
  const bool aligned = calls == oldCalls;
  std::size_t oldCall = 0, oldTriangle = 0;  // the first triangle of before's call oldCall
  for (; indexedCalls_ < calls; ++indexedCalls_) {
    const std::size_t c = indexedCalls_;
    const bool atEnd = c >= calls - endCalls;
    if (!(c < startCalls || atEnd || (aligned && SameCall(*this, c, before, c)))) {
      IndexCall(c);
      continue;
    }
    const std::size_t from = atEnd ? c + oldCalls - calls : c;
    for (; oldCall < from; ++oldCall) oldTriangle += trianglesOf(before.calls_[oldCall]);
    const std::size_t count = trianglesOf(calls_[c]);
    for (std::size_t t = oldTriangle; t < oldTriangle + count; ++t) {
      Triangle triangle = before.triangles_[t];
      triangle.Call = static_cast<std::uint32_t>(c);
      triangles_.push_back(triangle);
    }
  }
  return shared;
}

const Vertex& FrameRecording::Corner(std::size_t t, int corner) const {
  IndexTriangles();
  const RecordedCall& call = calls_[triangles_[t].Call];
  return vertices_[call.FirstVertex + indices_[3 * t + static_cast<std::size_t>(corner)]];
}

bool FrameRecording::SameTriangle(std::size_t a, const FrameRecording& other, std::size_t b) const {
  IndexTriangles();
  other.IndexTriangles();
  if (triangles_[a].Hash != other.triangles_[b].Hash) return false;
  if (calls_[triangles_[a].Call].Texture != other.calls_[other.triangles_[b].Call].Texture) return false;
  for (int corner = 0; corner < 3; ++corner)
    if (!SameVertex(Corner(a, corner), other.Corner(b, corner))) return false;
  return true;
}

bool FrameRecording::HidesAllOf(std::size_t t, const PixelRect& rect, const std::vector<bool>& opaqueTextures) const {
  IndexTriangles();
  if (t + 1 >= triangles_.size() || triangles_[t].Call != triangles_[t + 1].Call) return false;
  const Vertex &a = Corner(t, 0), &b = Corner(t, 1), &c = Corner(t, 2), &d = Corner(t + 1, 2);
  if (!SameVertex(Corner(t + 1, 0), a) || !SameVertex(Corner(t + 1, 1), c)) return false;
  const bool upright =
      (a.X == b.X && b.Y == c.Y && c.X == d.X && d.Y == a.Y) || (a.Y == b.Y && b.X == c.X && c.Y == d.Y && d.X == a.X);
  if (!upright) return false;
  // Every pixel of the rectangle lies wholly inside: its centre is covered whatever the rasterizer's rule.
  if (std::min(a.X, c.X) * toPixelsX_ > static_cast<float>(rect.X0) ||
      std::max(a.X, c.X) * toPixelsX_ < static_cast<float>(rect.X1) ||
      std::min(a.Y, c.Y) * toPixelsY_ > static_cast<float>(rect.Y0) ||
      std::max(a.Y, c.Y) * toPixelsY_ < static_cast<float>(rect.Y1))
    return false;
  for (const Vertex* v : {&a, &b, &c, &d})
    if (v->A != 255) return false;
  const bool solid = a.U <= SolidU && b.U <= SolidU && c.U <= SolidU && d.U <= SolidU;
  const unsigned texture = calls_[triangles_[t].Call].Texture;
  return solid || (texture < opaqueTextures.size() && opaqueTextures[texture]);
}

bool LooksAllNew(const FrameRecording& before, const FrameRecording& now) {
  const auto& old = before.Vertices();
  const auto& fresh = now.Vertices();
  const std::size_t count = std::min(old.size(), fresh.size());
  if (count < 64) return false;
  for (std::size_t k = 0; k < 64; ++k) {
    const std::size_t at = k * (count - 1) / 63;
    if (SameVertex(old[at], fresh[at])) return false;
  }
  return true;
}

namespace {

// The first triangle of a call: its triangles follow those of the calls before it.
std::size_t FirstTriangle(const RecordedCall& call) { return call.FirstIndex / 3; }

// Whether the two frames have as many calls, with a clear wherever the other
// has one: each call can then be compared with the one at its place.
bool CallsInPlace(const FrameRecording& before, const FrameRecording& now) {
  return std::equal(before.Calls().begin(), before.Calls().end(), now.Calls().begin(), now.Calls().end(),
                    [](const RecordedCall& x, const RecordedCall& y) { return x.Clears == y.Clears; });
}

constexpr std::uint32_t NoMatch = 0xffffffff;

// Pairs each new triangle with the old one at its place where they are alike
// (`oldOf`), and lists the triangles of either frame left to be found by
// hash. A frame of its calls in the same places is paired call by call: a
// call alike (by its bytes) wholly, one that differs at its start and its
// end up to the first triangle that differs from either side. Otherwise
// only the frame's common start and end are paired.
struct Pairing {
  std::vector<std::uint32_t> OldOf;  // by new triangle
  std::vector<std::uint32_t> FreshLeft, OldLeft;
};

void PairRange(Pairing& pairing, std::size_t oldFrom, std::size_t oldTo, std::size_t freshFrom, std::size_t freshTo,
               const FrameRecording& before, const FrameRecording& now, std::size_t start = 0, std::size_t end = 0) {
  while (oldFrom + start < oldTo && freshFrom + start < freshTo &&
         now.SameTriangle(freshFrom + start, before, oldFrom + start))
    ++start;
  while (oldFrom + start + end < oldTo && freshFrom + start + end < freshTo &&
         now.SameTriangle(freshTo - 1 - end, before, oldTo - 1 - end))
    ++end;
  for (std::size_t k = 0; k < start; ++k) pairing.OldOf[freshFrom + k] = static_cast<std::uint32_t>(oldFrom + k);
  for (std::size_t k = 1; k <= end; ++k) pairing.OldOf[freshTo - k] = static_cast<std::uint32_t>(oldTo - k);
  for (std::size_t j = freshFrom + start; j < freshTo - end; ++j)
    pairing.FreshLeft.push_back(static_cast<std::uint32_t>(j));
  for (std::size_t i = oldFrom + start; i < oldTo - end; ++i) pairing.OldLeft.push_back(static_cast<std::uint32_t>(i));
}

Pairing PairByPlace(const FrameRecording& before, const FrameRecording& now, FrameRecording::SharedEnds shared) {
  const std::size_t oldCount = before.Triangles().size(), freshCount = now.Triangles().size();
  Pairing pairing;
  pairing.OldOf.assign(freshCount, NoMatch);
  if (!CallsInPlace(before, now)) {
    const std::size_t start = std::min(shared.Start, std::min(oldCount, freshCount));
    PairRange(pairing, 0, oldCount, 0, freshCount, before, now, start,
              std::min(shared.End, std::min(oldCount, freshCount) - start));
    return pairing;
  }
  for (std::size_t c = 0; c < now.Calls().size(); ++c) {
    const RecordedCall &was = before.Calls()[c], &is = now.Calls()[c];
    if (is.Clears) continue;
    const std::size_t oldFrom = FirstTriangle(was), freshFrom = FirstTriangle(is);
    const std::size_t oldTo = oldFrom + was.IndexCount / 3, freshTo = freshFrom + is.IndexCount / 3;
    if (SameCall(now, c, before, c))
      for (std::size_t k = 0; k < freshTo - freshFrom; ++k)
        pairing.OldOf[freshFrom + k] = static_cast<std::uint32_t>(oldFrom + k);
    else
      PairRange(pairing, oldFrom, oldTo, freshFrom, freshTo, before, now);
  }
  return pairing;
}

}  // namespace

std::vector<PixelRect> ChangedRegion(const FrameRecording& before, const FrameRecording& now, int maxRects, int tile) {
  const PixelRect whole = Whole(now);
  if (whole.Empty()) return {};
  if (before.PixelWidth() != now.PixelWidth() || before.PixelHeight() != now.PixelHeight() ||
      !before.ClearedOnceFirst() || !now.ClearedOnceFirst() || !SameColor(before.ClearColor(), now.ClearColor()))
    return {whole};
  // The same frame again, byte for byte (a still screen woken by a move that
  // changed nothing): no triangle need be hashed.
  if (SameCalls(before, now) && before.Vertices().size() == now.Vertices().size() &&
      before.Indices().size() == now.Indices().size() &&
      std::memcmp(before.Vertices().data(), now.Vertices().data(), now.Vertices().size() * sizeof(Vertex)) == 0 &&
      std::memcmp(before.Indices().data(), now.Indices().data(), now.Indices().size() * sizeof(std::uint16_t)) == 0)
    return {};
  // Whole calls alike are found by their bytes and take their triangles from
  // the last frame; the triangles alike at their places are paired without a
  // look-up, and only the rest are matched by hash.
  const FrameRecording::SharedEnds shared = now.IndexLike(before);
  const auto& old = before.Triangles();
  const auto& fresh = now.Triangles();
  Pairing pairing = PairByPlace(before, now, shared);
  std::vector<std::uint32_t>& oldOf = pairing.OldOf;

  HashTable byHash(old, pairing.OldLeft);
  // Once most of the frame is new it is drawn whole: matching the rest would
  // only cost. A sample of every 64th triangle left tells early.
  const std::size_t mostlyNew = fresh.size() / 2 + 1;
  const std::vector<std::uint32_t>& left = pairing.FreshLeft;
  if (left.size() >= 1024) {
    std::size_t sampled = 0, unmatched = 0;
    for (std::size_t k = 0; k < left.size(); k += 64, ++sampled)
      unmatched += !byHash.Find(fresh[left[k]].Hash,
                                [&](std::size_t, std::uint32_t i) { return now.SameTriangle(left[k], before, i); });
    if (unmatched * 4 > sampled * 3 && left.size() * unmatched / sampled >= mostlyNew) return {whole};
  }
  std::vector<PixelRect> boxes;
  for (const std::uint32_t j : left) {
    const bool found = byHash.Find(fresh[j].Hash, [&](std::size_t slot, std::uint32_t i) {
      if (!now.SameTriangle(j, before, i)) return false;
      byHash.Remove(slot);
      oldOf[j] = i;
      return true;
    });
    if (!found) boxes.push_back(fresh[j].Box);
    if (boxes.size() >= mostlyNew) return {whole};
  }
  // Paired triangles that kept their order among each other are unchanged;
  // the others moved in the drawing order.
  std::vector<std::uint32_t> matchedOld, matchedFresh;  // in new order
  matchedOld.reserve(fresh.size());
  matchedFresh.reserve(fresh.size());
  for (std::size_t j = 0; j < fresh.size(); ++j)
    if (oldOf[j] != NoMatch) {
      matchedOld.push_back(oldOf[j]);
      matchedFresh.push_back(static_cast<std::uint32_t>(j));
    }
  std::vector<bool> inOrder(matchedOld.size(), false), oldKept(old.size(), false);
  for (std::size_t k : LongestIncreasing(matchedOld)) inOrder[k] = true;
  for (std::size_t k = 0; k < matchedOld.size(); ++k) {
    if (inOrder[k])
      oldKept[matchedOld[k]] = true;
    else
      boxes.push_back(fresh[matchedFresh[k]].Box);
  }
  for (std::size_t i = 0; i < old.size(); ++i)
    if (!oldKept[i]) boxes.push_back(old[i].Box);

  std::erase_if(boxes, [](const PixelRect& box) { return box.Empty(); });
  if (boxes.empty()) return {};
  std::vector<PixelRect> rects = TileRects(boxes, whole.X1, whole.Y1, std::max(tile, 1));
  // Joining goes through every pair: changes scattered that widely are drawn whole.
  if (rects.size() > MostRectsJoined) return {whole};
  JoinRects(rects, maxRects);
  return rects;
}

void JoinRects(std::vector<PixelRect>& rects, int maxRects) {
  constexpr std::size_t Neighbours = 12;
  while (rects.size() > static_cast<std::size_t>(std::max(maxRects, 1))) {
    std::size_t bestA = 0, bestB = 1;
    long long bestCost = std::numeric_limits<long long>::max();
    for (std::size_t a = 0; a < rects.size(); ++a)
      for (std::size_t b = a + 1; b < rects.size() && b <= a + Neighbours; ++b)
        if (const long long cost = Area(Union(rects[a], rects[b])) - Area(rects[a]) - Area(rects[b]); cost < bestCost)
          bestCost = cost, bestA = a, bestB = b;
    PixelRect joined = Union(rects[bestA], rects[bestB]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    for (bool grew = true; grew;) {
      grew = false;
      for (std::size_t r = 0; r < rects.size(); ++r)
        if (r != bestA && rects[r].Overlaps(joined)) {
          joined = Union(joined, rects[r]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(r));
          if (r < bestA) --bestA;
          grew = true;
          break;
        }
    }
    rects[bestA] = joined;
  }
}

}  // namespace platform
