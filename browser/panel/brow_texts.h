#pragma once
// TBrowTexts: the texts a list panel shows around its rows: the header its
// views take their column heads from (separated by ";"), the footer and
// the words a search found, which the rows mark (in the column that shows
// what was searched, where the controller names it). The panel owns them
// and hands them out through texts().

#include <QChar>
#include <QString>

class TBrowTexts {
 public:
  QString lwHeader;
  QString lwFooter;
  QString Suchmarkierung;  // upper case
  // The caption of the column the marking is confined to; empty: any.
  QString SuchmarkierungSpalte;

  // An empty footer or the single character 254 clears the footer.
  void setFooter(const QString& footer) {
    lwFooter = footer.isEmpty() || footer == QString(QChar(254)) ? QString() : footer;
  }
};
