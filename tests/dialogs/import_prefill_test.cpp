/*
 * Sets up new logs from files of other contest programs and checks the record the configuration
 * form receives. importiere writes a sample file and hands its path to run, which puts it in
 * module.importName before the controller executes; the scripted form keeps the record in
 * form.shown, and that is what the tests compare. Covered are Cabrillo, EDI and STF headers, an
 * ADIF file without header data, a file that does not exist, and the lookup of a single tag by
 * LeseKopfWert.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/errors.h"
#include "foundation/text/cp1252.h"
#include "tests/fixtures/dialogs/configuration_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// A new log set up from the header of a log file that another program
// wrote; the facade keeps the file's name in capitals.
class ImportPrefill : public ConfigurationTest {
 protected:
  // Writes the file in Windows-1252 and runs the dialog on it; the record
  // the form was shown.
  TEingContStdCtrlRec importiere(const QString& name, const QString& text) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The encoding matters for letters outside ASCII, such as the "üß" in the Cabrillo sample,
    // which is one byte each here and would be two in UTF-8.
    f.write(cp1252::encode(text));
    // Closed before the dialog runs, since buffered text might otherwise not be in the file yet
    // when it is read.
    f.close();
    // Capitals as the facade would pass them; the file on disk keeps its lower-case name, which
    // the controller has to find again.
    return run(path.toUpper());
  }
  // Kept apart from importiere so that it needs only a name. The header is cleared first, because
  // leftovers of an open log would mix with the imported values.
  TEingContStdCtrlRec run(const QString& importName) {
    module.kopf.Clear();
    module.importName = importName;
    TEingContStdCtrl ctrl{QChar(char16_t(2))};
    // No start is scripted here, so false is the expected answer and not a sign that the import
    // failed.
    EXPECT_FALSE(ctrl.execute(0, false));
    return form.shown;
  }

  // Each test gets a new directory, removed with its contents when the test object goes.
  QTemporaryDir dir;
};

// The file name's ending selects the format, and text is its whole content; the remaining fields
// are what the record must hold, mostly in capitals whatever the file's spelling.
struct Expected {
  const char* file;
  const char16_t* text;
  const char16_t* name;
  const char16_t* cname;
  const char16_t* strasse;
  const char16_t* plz;
  const char16_t* ort;
  const char16_t* email;
  const char16_t* dok;
  const char16_t* von;  // date and time
  const char16_t* bis;
};

TEST_F(ImportPrefill, TheHeaderOfEachFormatFillsTheRecord) {
  const Expected cases[] = {
      {"log.cbr",
       u"START-OF-LOG: 3.0\nCALLSIGN: dl1abc\nCONTEST: test-cw\nname: hans müßig\n"
       u"ADDRESS: 10115 Berlin\nEMAIL: dl1abc@example.org\nCLUB: d01\n"
       u"QSO: 14000 CW 2024-03-07 1200 DL1ABC 599 001 DK2XY 599 002\n"
       u"QSO: 14000 CW 2024-03-07 1315 DL1ABC 599 002 DK3XY 599 003\nEND-OF-LOG:\n",
       u"DL1ABC TEST-CW", u"HANS MÜßIG", u"10115 BERLIN", u"10115", u"BERLIN", u"DL1ABC@EXAMPLE.ORG", u"D01",
       u"07.03.2024 12:00", u"07.03.2024 13:15"},
      {"log.edi",
       u"[REG1TEST;1]\nTNAME=Fieldday\nPCALL=DL1ABC\nPCLUB=D01\nRNAME=Hans Muster\nRCALL=DL1ABC\n"
       u"RADR1=\nPADR1=Hauptstr. 1\nPADR2=10115 Berlin Mitte\nRPOCO=\nRCITY=\n[QSORecords;2]\n"
       u"240307;1200;DK2XY;1;59;001;59;001;;JO62QN;2;;;;\n240308;0930;DK3XY;1;59;002;59;005;;JO61AA;90;;;;\n",
       u"DL1ABC FIELDDAY", u"HANS MUSTER", u"HAUPTSTR. 1", u"10115", u"BERLIN MITTE",
       u"dl1abc@example.org", u"D01",  // the file has no address: the own one stays
       u"07.03.2024 12:00", u"08.03.2024 09:30"},
      {"log.stf",
       u"STF1\nMYCALL DL1ABC\nCONTEST Test\nMAILADDRESS Hans Muster\nMAILADDRESS Hauptstr. 1\n"
       u"MAILADDRESS Berlin\nMAILADDRESS 10115\nEMAIL dl1abc@example.org\nSPECIFIC D01\nQSOLIST\n"
       u"20240307 1200 CW 14000 DK2XY 599 001 599 002\n",
       u"DL1ABC TEST", u"HANS MUSTER", u"HAUPTSTR. 1", u"10115", u"BERLIN", u"DL1ABC@EXAMPLE.ORG", u"D01",
       u"07.03.2024 12:00", u" "},  // without ENDQSOLIST the end stays empty
  };
  for (const Expected& c : cases) {
    // Names the sample in each failure message, as all formats share the expectations below.
    SCOPED_TRACE(c.file);
    const TEingContStdCtrlRec R = importiere(QString::fromLatin1(c.file), QString::fromUtf16(c.text));
    EXPECT_EQ(R.eName_s, QString::fromUtf16(c.name));
    EXPECT_EQ(R.ecname_s, QString::fromUtf16(c.cname));
    EXPECT_EQ(R.estrasse_s, QString::fromUtf16(c.strasse));
    EXPECT_EQ(R.eplz_s, QString::fromUtf16(c.plz));
    EXPECT_EQ(R.eort_s, QString::fromUtf16(c.ort));
    EXPECT_EQ(R.eemail_s, QString::fromUtf16(c.email));
    EXPECT_EQ(R.edok_s, QString::fromUtf16(c.dok));
    // Start and end come from the first and last contact in the Cabrillo and EDI samples, for
    // example 1200 and 1315 on the same day.
    EXPECT_EQ((R.edatumvon_s + u' ' + R.ezeitvon_s).trimmed(), QString::fromUtf16(c.von));
    // Not trimmed, unlike the start: an empty date and an empty time leave just the blank between
    // them, which is the value expected for STF.
    EXPECT_EQ(R.edatumbis_s + u' ' + R.ezeitbis_s, QString::fromUtf16(c.bis));
    // Set up for an import, whatever the format: the computer clock counts
    // as local time, and its choice stays in view.
    EXPECT_EQ(R.btnstart_s, u"Contest importieren"_s);
    EXPECT_TRUE(R.memoimportdatei_v && R.groupProgramm_notv && R.rZeitOrt_c);
    EXPECT_FALSE(R.grouputc_notv);
    // The ending is compared in lower case, so the capitals of importName must have been resolved
    // to the real file name.
    EXPECT_TRUE(R.memoimportdatei_datei.endsWith(QString::fromLatin1(c.file)));
  }
}

TEST_F(ImportPrefill, AnAdifFileChangesOnlyTheImportSettings) {
  // The baseline is a new log of the same type without an import, taken before the import so that
  // nothing from the file can have entered it.
  TEingContStdCtrlRec plain = filled(2, 0);
  const TEingContStdCtrlRec R = importiere(u"log.adi"_s, u"<CALL:6>DK2XY <QSO_DATE:8>20240307 <EOR>\n"_s);
  EXPECT_EQ(R.eName_s, plain.eName_s);
  EXPECT_EQ(R.eplz_s, plain.eplz_s);
  EXPECT_EQ(R.ecname_s, plain.ecname_s);
  EXPECT_EQ(R.edatumvon_s, plain.edatumvon_s);
  EXPECT_EQ(R.btnstart_s, u"Contest importieren"_s);
  // Automatic date and time and the web queries are off, as contacts from a file bring their own
  // data.
  EXPECT_FALSE(R.edatumauto_c || R.ezeitauto_c || R.cwebabfrageLoc_c || R.cwebabfrageName_c);
  EXPECT_TRUE(R.crstsnichtsperren_c && R.cdoppelqso_c && R.clfdnummerauto_c);
}

TEST_F(ImportPrefill, AFileThatCannotBeReadShowsNoDialog) {
  module.kopf.Clear();
  module.importName = dir.filePath(u"fehlt.cbr"_s).toUpper();
  TEingContStdCtrl ctrl{QChar(char16_t(2))};
  // The exception leaves execute and reaches the caller, unlike one raised while the records are
  // read back; no fill means that the form never appeared.
  EXPECT_THROW(ctrl.execute(0, false), ConversionError);
  EXPECT_EQ(form.fills, 0);
}

// The last argument counts matching lines from 1. Tags match in any case, other lines are passed
// over, and the value comes back in capitals.
TEST_F(ImportPrefill, ALaterLineOfTheTagAnswersWhenAskedForAndTheLastOtherwise) {
  const QStringList lines{u"ADDRESS: Hauptstr. 1"_s, u"x"_s, u"address: 10115 Berlin"_s};
  EXPECT_EQ(TEingContStdCtrl::LeseKopfWert(lines, u"ADDRESS:"_s, 1), u"HAUPTSTR. 1"_s);
  EXPECT_EQ(TEingContStdCtrl::LeseKopfWert(lines, u"ADDRESS:"_s, 2), u"10115 BERLIN"_s);
  // Only two lines match, so asking for the fifth yields the second, the last one found.
  EXPECT_EQ(TEingContStdCtrl::LeseKopfWert(lines, u"ADDRESS:"_s, 5), u"10115 BERLIN"_s);
  // No line with the tag, or no lines at all as in the next check, gives an empty text.
  EXPECT_EQ(TEingContStdCtrl::LeseKopfWert(lines, u"CLUB:"_s, 1), QString());
  EXPECT_EQ(TEingContStdCtrl::LeseKopfWert({}, u"LASTQSO"_s, 1), QString());
}

}  // namespace
}  // namespace qy::test
