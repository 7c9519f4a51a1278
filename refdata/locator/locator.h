#pragma once
// Maidenhead locators: checks, conversion to and from geographic
// coordinates, great-circle distance and beam heading, and the position on
// the world map of the cluster view.
//
// A locator of 2 to 5 characters stands for the centre of its area and is
// completed before use ("44XX", "4MX", "MM" or "M" appended). Longitudes
// for distances run from 0 to 360 degrees east, latitudes from -90 to 90.
// Distances are in km (central angle in degrees times 111.12), headings in
// degrees clockwise from north.

#include <QChar>
#include <QString>
#include <cstdint>

class ToLocator {
 public:
  // True when every present character of the first six is allowed at its
  // place (upper case only); true for the empty text.
  bool CheckLocPrim(const QString& Loc) const;
  // Degrees, minutes and seconds of the centre of the locator's subsquare.
  // With Entf gl stays east in 0..360; without it a western longitude is
  // positive with LRicht 'W'.
  bool Loc2GradEx(const QString& Loc, int& Lg, int& Lm, int& Ls, int& Bg, int& Bm, int& Bs, double& gl, double& gb,
                  double& Lmd, double& Bmd, QChar& LRicht, QChar& BRicht, bool Entf) const;
  bool Loc2Grad(const QString& Loc, double& Long, double& Lat) const;
  // The six-character locator of a place; LRicht and BRicht are normalised
  // to 'O'/'W' and 'N'/'S'.
  void GradEx2Loc(int Lg, int Lm, int Ls, int Bg, int Bm, int Bs, QChar& LRicht, QChar& BRicht, QString& Loc) const;
  // Empty for a place whose degrees are no numbers.
  QString Grad2Loc(double lon, double lat) const;
  void Grad2GradMin(double lon, double lat, int& lg2, int& lm2, int& bg2, int& bm2, QChar& lr2, QChar& br2) const;

  // Distance and heading from EigLoc to GegLoc; Laenge receives the
  // longitude of GegLoc in radians.
  bool LocLoc2EntfEx(const QString& EigLoc, const QString& GegLoc, double& Entf, double& Beam, double& Laenge) const;
  bool LocLoc2Entf(const QString& EigLoc, const QString& GegLoc, double& Entf, double& Beam,
                   const QString& woher) const;
  bool LocGrad2EntfEx(const QString& EigLoc, double lon, double lat, double& Entf, double& Beam,
                      double& Laenge) const;
  bool LocGrad2Entf(const QString& EigLoc, double lon, double lat, double& Entf, double& Beam) const;
  void GradGrad2Entf(double eigLaenge, double eigBreite, double lon, double lat, double& Entf, double& Beam);

  // Pixel position of the locator's square on the world map; unchanged for
  // an invalid locator.
  void Loc2WeltCluster(const QString& Loc, std::uint16_t& xw, std::uint16_t& yw) const;
  // Stores the locator's coordinates as the own station's position.
  void SetLaengeBreiteSetup(const QString& Loc) const;

 private:
  // Own latitude of the last GradGrad2Entf in radians, with its cosine and
  // sine.
  double memoBreite_ = 0;
  double memoCos_ = 1;
  double memoSin_ = 0;
};

extern ToLocator* oLocator;
