/*
 * Checks how a window's place is written to the registry as text and read back. The fixture sends
 * the registry to ini files in a temporary directory, and store and stored bypass the window code
 * to set up or inspect the raw value. That value is a maximised flag followed by left, top, width
 * and height, each part ended by a separator.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "foundation/registry/registry_files.h"
#include "foundation/strings/vqstrings.h"
#include "tests/layout/form_fixture.h"

namespace qy::test {
namespace {

class WindowPositions : public FormFixture {
 protected:
  WindowPositions() {
    setRegistryFiles(files.filePath(QStringLiteral("user.ini")), files.filePath(QStringLiteral("machine.ini")));
  }
  // Runs before the member files is destroyed and its directory with it, so the registry is off
  // those paths by then.
  ~WindowPositions() override { setRegistryFiles(QString(), QString()); }

  void store(const QString& value) { oStrings->SchreibeRegistryString("QY", "6", "Kontakt", value, 0); }
  QString stored() {
    QString value;
    oStrings->LeseRegistryString("QY", "6", "Kontakt", value);
    return value;
  }

  QTemporaryDir files;
  TvqForm* form = newForm();
};

TEST_F(WindowPositions, AWindowStoresItsPlaceAndAMaximisedOneKeepsItsNormalPlace) {
  form->SetBounds(100, 50, 800, 600);
  oLayout->windowPositions().SpeicherFensterPosition(form, "Kontakt");
  EXPECT_EQ(stored(), QStringLiteral("0*100*50*800*600*"));

  form->SetWindowState(wsMaximized);
  // Differs from the window's own bounds, so the next check shows that saving a maximised window
  // rewrites the flag alone and leaves the stored place.
  store(QStringLiteral("0*10*20*300*400*"));
  oLayout->windowPositions().SpeicherFensterPosition(form, "Kontakt");
  EXPECT_EQ(stored(), QStringLiteral("1*10*20*300*400*"));

  oLayout->windowPositions().SpeicherFensterPosition(form, "Neu");
  QString fresh;
  oStrings->LeseRegistryString("QY", "6", "Neu", fresh);
  EXPECT_EQ(fresh, QStringLiteral("1"));
}

TEST_F(WindowPositions, AStoredPlaceIsReadBackInEitherForm) {
  const struct {
    const char* value;
    bool applied;
    QRect bounds;  // for an applied value
    bool maximised;
  } cases[] = {
      {"0-10-20-300-400-", true, {10, 20, 300, 400}, false},
      {"0*10*20*300*400*", true, {10, 20, 300, 400}, false},
      {"1*10*20*300*400*", true, {10, 20, 300, 400}, true},
      {"0**20*300*400*", true, {40, 20, 300, 400}, false},  // the current left
      {"0*10*20*", true, {10, 20, 100, 100}, false},        // the smallest window
      {"1", false, {}, true},
      {"0", false, {}, false},
      {"0*10*x20*300*400*", false, {}, false},  // unreadable: the window stays
  };
  for (const auto& c : cases) {
    form->SetWindowState(wsNormal);
    // Each row starts from here; the one with an empty left takes its 40 from this call.
    form->SetBounds(40, 30, 500, 350);
    store(QString::fromLatin1(c.value));
    // The result says whether a place was applied, not whether anything changed: "1" returns false
    // and still maximises.
    EXPECT_EQ(oLayout->windowPositions().LeseFensterPosition(form, "Kontakt"), c.applied) << c.value;
    if (!c.maximised) {
      EXPECT_EQ(form->BoundsRect(), c.applied ? c.bounds : QRect(40, 30, 500, 350)) << c.value;
    }
    EXPECT_EQ(form->WindowState() == wsMaximized, c.maximised) << c.value;
  }
  // Nothing stored: nothing changes.
  EXPECT_FALSE(oLayout->windowPositions().LeseFensterPosition(form, "Unbekannt"));
}

}  // namespace
}  // namespace qy::test
