#pragma once
// The choice between German and English texts. Every caption or message
// that exists in English too goes through TextDeutschEnglisch; texts that
// exist only in German go through TextDeutsch.

#include <QString>
#include <cstdint>

// 1 German, any other value English. The settings set it at start-up, some
// contest rules switch to English, and closing the main window sets 1.
extern std::uint8_t Sprache;

inline QString TextDeutsch(const QString& s) { return s; }
inline QString TextDeutschEnglisch(const QString& deutsch, const QString& englisch) {
  return Sprache == 1 ? deutsch : englisch;
}
