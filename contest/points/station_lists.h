#pragma once
// The club and special-event stations that some contests score apart. A call
// counts only when it equals an entry exactly.

#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>

namespace qy::stations {

// Schwabenkontest: club stations.
inline constexpr std::array<QStringView, 2> kSchwaben{u"DB0SWA", u"DM0SWB"};
// SAAR-Contest: special contest stations.
inline constexpr std::array<QStringView, 4> kSaar{u"DB0SR", u"DM0SAR", u"DG0SAA", u"DH0SRC"};
// VFDB-Contest: club and special stations; the VFDB activity days count the
// first nine of them.
inline constexpr std::array<QStringView, 10> kVfdb{u"DB0VFD", u"DM0VFA", u"DM0VFB", u"DG0VFC", u"DH0VFD",
                                                    u"DJ0VFE", u"DB0VFF", u"DM0VFG", u"DG0VFH", u"DH0VFI"};
// VFDB-Contest: two further stations of lower worth.
inline constexpr std::array<QStringView, 2> kVfdbWeitere{u"DE0VFX", u"DP0VFY"};
// Deutscher Telegraphie-Contest: club stations.
inline constexpr std::array<QStringView, 9> kDtc{u"DB0TC",  u"DM0DTC", u"DG0DTC", u"DH0DTC", u"DJ0DTC",
                                                  u"DB0DTC", u"DE0DTC", u"DP0DTC", u"DM0TCA"};
// QCWA-Party: club stations.
inline constexpr std::array<QStringView, 3> kQcwa{u"DB0QCW", u"DM0QCA", u"DG0QCB"};
// Westfalen Nord contests: the club station.
inline constexpr QStringView kWestfalenNord{u"DB0WN"};

template <std::size_t N>
bool inList(const std::array<QStringView, N>& list, const QString& call, std::size_t count = N) {
  return std::find(list.begin(), list.begin() + std::min(count, N), QStringView(call)) != list.begin() + std::min(count, N);
}

}  // namespace qy::stations
