#pragma once
// The ADIF import dialog answered as the operator does, when the log
// window's button opens it: the file chosen, the check boxes ticked as a
// fixture's ".expected" asks, "Start".

#include "controls/buttons/vqbitbtn.h"
#include "logwindow/window/adif_import_form.h"
#include "platform/widgets/button.h"
#include "tests/fixtures/scripted_file_chooser.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/logwindow/adif_expected.h"

namespace qy::test {

inline void answerAdifImportDialog(ScriptedChooser& chooser, const QString& file, const AdifExpected& wanted) {
  whenFormShows<TContestAdifimportForm>([&chooser, file, wanted](TContestAdifimportForm* d) {
    chooser.answer = file;
    click(d->btndatei);
    if (wanted.modeBand) click(d->checkkeincheckModeBand);
    if (wanted.dateTime) click(d->checkkeincheckDatumZeit);
    ASSERT_TRUE(d->btnimportstart->Enabled());
    click(d->btnimportstart);
  });
}

}  // namespace qy::test
