/*
 * Turns a profile into a triangle mesh once QML has set the properties. Every profile point
 * becomes a ring of vertices round the rectangle, one for each spoke, from the same list of
 * spokes. A vertex's index is therefore ring * spokes + spoke, and the triangles are built from
 * these two counts alone.
 */
#include "platform/space/rounded_solid.h"

#include <QVector2D>
#include <numbers>

namespace {

struct Vertex {
  QVector3D position;
  QVector3D normal;
  QVector2D uv;
};

// A place on the rectangle's outline and the direction that leads away from it.
struct Spoke {
  QVector3D foot;
  QVector3D outwards;
};

// Each corner repeats its foot for cornerSteps + 1 directions, a quarter turn in all; the straight
// sides appear where neighbouring corners are joined. The default 8 steps give 36 spokes.
// cornerSteps must be at least 1, as it divides.
std::vector<Spoke> SpokesRound(QVector3D half, int cornerSteps) {
  const std::array<QVector3D, 4> corners{{{1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}}};
  std::vector<Spoke> spokes;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= cornerSteps; ++step) {
      const float angle = (corner + static_cast<float>(step) / cornerSteps) * std::numbers::pi_v<float> / 2;
      spokes.push_back({corners[corner] * half, {std::cos(angle), 0, std::sin(angle)}});
    }
  }
  return spokes;
}

// Closes the first ring with a fan and joins each ring to the next.
std::vector<quint16> Triangles(int rings, int spokes) {
  std::vector<quint16> indices;
  const auto add = [&](int a, int b, int c) {
    // Indices have 16 bits, so rings times spokes must not exceed 65536.
    indices.insert(indices.end(), {quint16(a), quint16(b), quint16(c)});
  };
  for (int i = 1; i + 1 < spokes; ++i) add(0, i + 1, i);
  for (int inner = 0; inner < (rings - 1) * spokes; inner += spokes) {
    for (int i = 0; i < spokes; ++i) {
      // The last spoke joins the first, which closes the ring.
      const int next = (i + 1) % spokes;
      add(inner + i, inner + next, inner + spokes + i);
      add(inner + next, inner + spokes + next, inner + spokes + i);
    }
  }
  return indices;
}

template <class T>
QByteArray BytesOf(const std::vector<T>& values) {
  return {reinterpret_cast<const char*>(values.data()), static_cast<qsizetype>(values.size() * sizeof(T))};
}

}  // namespace

void RoundedSolid::componentComplete() {
  QQuick3DGeometry::componentComplete();
  std::vector<QVector2D> points;
  for (const QVariant& point : profile) points.emplace_back(point.toPointF());
  // The minimum and maximum below need at least one point.
  if (points.empty()) return;

  const QVector3D half(static_cast<float>(core.width() / 2), 0, static_cast<float>(core.height() / 2));
  const float reach = std::ranges::max(points, {}, &QVector2D::x).x();
  const auto [lowest, highest] = std::ranges::minmax(points, {}, &QVector2D::y);
  const QVector3D extent = half + QVector3D(reach, 0, reach);
  const QVector3D up(0, 1, 0);
  const std::vector<Spoke> spokes = SpokesRound(half, cornerSteps);

  std::vector<Vertex> vertices;
  for (size_t i = 0; i < points.size(); ++i) {
    // The slope runs from the previous point to the next. At the first copy of a doubled point it
    // is that of the segment before, at the second that of the segment after, hence the sharp
    // edge.
    const QVector2D along =
        i == 0 ? QVector2D(1, 0) : points[std::min(i + 1, points.size() - 1)] - points[i - 1];
    for (const Spoke& spoke : spokes) {
      const QVector3D position = spoke.foot + spoke.outwards * points[i].x() + up * points[i].y();
      // The slope turned a quarter: straight down, (0, -1), gives a normal pointing outwards.
      const QVector3D normal = (up * along.x() - spoke.outwards * along.y()).normalized();
      const QVector2D uv(1 + position.x() / extent.x(), 1 - position.z() / extent.z());
      vertices.push_back({position, normal, uv / 2});
    }
  }

  setStride(sizeof(Vertex));
  addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
  addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
  addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, uv), Attribute::F32Type);
  addAttribute(Attribute::IndexSemantic, 0, Attribute::U16Type);
  setVertexData(BytesOf(vertices));
  setIndexData(BytesOf(Triangles(static_cast<int>(points.size()), static_cast<int>(spokes.size()))));
  setBounds(up * lowest.y() - extent, up * highest.y() + extent);
}
