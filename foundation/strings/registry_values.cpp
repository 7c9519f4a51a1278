// Registry values under the suite's keys, in the two INI files of
// foundation/registry.

#include "foundation/registry/registry_files.h"
#include "foundation/strings/vqstrings.h"

namespace {

// The key of a program code without its version; empty for any other text.
QString productKey(const QString& prog) {
  // The path ends in a backslash so that callers can append the version directly.
  if (prog == u"QY") return QStringLiteral("Software\\Kelmar\\Quillory\\");
  if (prog == u"TM") return QStringLiteral("Software\\Kelmar\\Tessmap\\");
  if (prog == u"TL") return QStringLiteral("Software\\Kelmar\\Tesslabel\\");
  return QString();
}

}  // namespace

bool ToStrings::LeseRegistryString(const QString& prog, const QString& version, const QString& was,
                                   QString& ergebnis) {
  const QString product = productKey(prog);
  // An empty product means that prog is itself a key path; version is then ignored and there is no
  // step back.
  if (product.isEmpty()) return LeseRegistryStringPrim(prog, was, ergebnis);
  if (LeseRegistryStringPrim(product + version, was, ergebnis)) return true;
  // Width 0 gives the number without leading blanks, as the key needs: version "12" falls back to
  // the key ending in "11". StrToInt runs only here, so a version that is no number does no harm
  // while its own key has the value.
  return LeseRegistryStringPrim(product + Str(StrToInt(version) - 1, 0), was, ergebnis);
}

bool ToStrings::LeseRegistryStringPrim(const QString& key, const QString& was, QString& ergebnis) {
  // An empty value in the user's file counts as not found, so the machine's file is still asked.
  for (const QString& file : {qy::userRegistryFile(), qy::machineRegistryFile()})
    if (qy::readRegistryValue(file, key, was, ergebnis) && !ergebnis.isEmpty()) return true;
  return false;
}

bool ToStrings::SchreibeRegistryString(const QString& prog, const QString& version,
                                       const QString& was, const QString& wert,
                                       std::int32_t iwert) {
  const QString product = productKey(prog);
  return SchreibeRegistryStringPrim(product.isEmpty() ? prog : product + version, was, wert, iwert);
}

bool ToStrings::SchreibeRegistryStringPrim(const QString& key, const QString& was,
                                           const QString& wert, std::int32_t iwert) {
  // An iwert of 0 or less selects wert, so a zero has to be passed as the text "0".
  return qy::writeRegistryValue(key, was, iwert >= 1 ? QString::number(iwert) : wert);
}
