#pragma once
// The shortest road found that still shows a difference: steps, and
// records of an ADIF import, left out of a road as long as the difference
// shows without them, in halves, quarters, ... down to single ones
// (delta debugging). Every step of the road is checked, so that the
// difference is told to the step that makes it.

#include <functional>

#include "tests/logwindow/road_script.h"

namespace qy::test {

// shows: runs a road through a new log and answers whether the difference
// shows on it.
RoadScript shrunkRoad(RoadScript road, const std::function<bool(const RoadScript&)>& shows);

// ---- Definitions

namespace detail {

// The items of a list without those of one of `parts` equal parts.
template <class T>
QList<T> withoutPart(const QList<T>& items, qsizetype parts, qsizetype part) {
  const qsizetype from = items.size() * part / parts, to = items.size() * (part + 1) / parts;
  return items.mid(0, from) + items.mid(to);
}

// The shortest list of items found with which `shows` holds.
template <class T>
QList<T> shortestList(QList<T> items, const std::function<bool(const QList<T>&)>& shows) {
  qsizetype parts = 2;
  while (items.size() > 1) {
    bool shorter = false;
    for (qsizetype part = 0; part < parts && !shorter; ++part) {
      const QList<T> candidate = withoutPart(items, parts, part);
      if (candidate.size() < items.size() && shows(candidate)) {
        items = candidate;
        parts = std::max<qsizetype>(parts - 1, 2);
        shorter = true;
      }
    }
    if (shorter) continue;
    if (parts >= items.size()) break;
    parts = std::min(parts * 2, items.size());
  }
  return items;
}

}  // namespace detail

inline RoadScript shrunkRoad(RoadScript road, const std::function<bool(const RoadScript&)>& shows) {
  for (RoadStep& s : road.steps) s.check = true;
  road.steps = detail::shortestList<RoadStep>(road.steps, [&](const QList<RoadStep>& steps) {
    RoadScript candidate = road;
    candidate.steps = steps;
    return shows(candidate);
  });
  for (qsizetype i = 0; i < road.steps.size(); ++i) {
    if (road.steps[i].kind != RoadStep::Kind::import) continue;
    road.steps[i].imported =
        detail::shortestList<ImportedContact>(road.steps[i].imported, [&](const QList<ImportedContact>& imported) {
          RoadScript candidate = road;
          candidate.steps[i].imported = imported;
          return shows(candidate);
        });
  }
  return road;
}

}  // namespace qy::test
