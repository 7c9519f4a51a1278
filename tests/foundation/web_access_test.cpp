/*
 * Passes texts to Go2Internet and compares what a recording desktop was asked to open, so no
 * browser or mail program starts.
 */
#include <gtest/gtest.h>

#include "foundation/web_access.h"
#include "tests/fixtures/recording_opener.h"

namespace qy::test {
namespace {

// Blanks around the text are dropped. A mail link needs one @ with a name before it and a dotted
// domain behind it, without inner blanks or a query. A web address stays one even with an @ in its
// path.
TEST(WebAccessTest, MailLinksOnlyForPlainAddresses) {
  struct Case {
    const char* text;
    const char* opened;  // nullptr: nothing reaches the desktop
  };
  for (const Case c : {Case{"dl1abc@example.org", "mailto:dl1abc@example.org"},
                       Case{" info@darc.de ", "mailto:info@darc.de"},
                       Case{"www.example.org/regeln", "https://www.example.org/regeln"},
                       Case{"https://example.org/a@b", "https://example.org/a@b"},
                       Case{"a@example.org?subject=x&body=y", nullptr},
                       Case{"a b@example.org", nullptr},
                       Case{"a@localhost", nullptr},
                       Case{"@example.org", nullptr},
                       Case{"a@@example.org", nullptr}}) {
    // A new recorder for each case, so that its list starts empty.
    RecordingOpener desktop;
    Hook<WebAccess>::get().Go2Internet(QString::fromLatin1(c.text));
    if (c.opened)
      EXPECT_EQ(desktop.opened, QStringList{QString::fromLatin1(c.opened)}) << c.text;
    else
      EXPECT_TRUE(desktop.opened.isEmpty()) << c.text;
  }
}

}  // namespace
}  // namespace qy::test
