/*
 * Exercises the mode table behind M, whose rows carry the codes 'a' to 'm', and the lookups that
 * lead from a mode text to a code, group, Cabrillo name or award class. Extra words, group words
 * and groups can be changed at run time, and later lookups must follow, so the order of calls
 * within a test matters. Separate from the rows, M also keeps a table of mode names and a list of
 * single modes, each with its own rule for duplicates.
 */
#include "tests/refdata/refdata_fixture.h"

namespace qy::test {
namespace {

using ModeTable = RefdataTest;

// GetModeCode trims, ignores case and skips a leading "2x", so "2xSSB" gives 'b'. A blank means no
// mode was found, as for "2x" alone. The full RTTY list is accepted as one text, yet HELL taken
// from it is not.
TEST_F(ModeTable, ModeTextsToCodes) {
  const struct {
    QString text;
    char16_t code;
  } cases[] = {
      {u"  usb  "_s, u'b'}, {u"2xSSB"_s, u'b'}, {u"A1A"_s, u'a'},   {u"cw"_s, u'a'},    {u"sonstige"_s, u'k'},
      {u"PSK-31"_s, u'l'},  {u"RTTY"_s, u'e'},  {u"AMTOR"_s, u'f'}, {u"pactor"_s, u'g'}, {u"TOR"_s, u'g'},
      {u"phone"_s, u'b'},   {u"SAT"_s, u'k'},   {u"packet"_s, u'm'}, {u"C4FM"_s, u'l'},
      {u"RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY"_s, u'e'},
      {u"FT8"_s, u' '},     {QString(), u' '},  {u"2x"_s, u' '},    {u"HELL"_s, u' '},
  };
  for (const auto& c : cases) EXPECT_EQ(M.GetModeCode(c.text), QChar(c.code)) << c.text.toStdString();

  const struct {
    QString text;
    char16_t code;
  } older[] = {{u" CW "_s, u'a'}, {u"J3E"_s, u'b'}, {u"SAT"_s, u'k'}, {u"usb"_s, u' '}, {u"PSK"_s, u' '}};
  // This lookup knows fewer names: "usb" gives a blank here but 'b' from GetModeCode.
  for (const auto& c : older) EXPECT_EQ(M.GetModeCodeY98(c.text), QChar(c.code)) << c.text.toStdString();
}

TEST_F(ModeTable, OperatorsExtraWordsNameModes) {
  // The row number counts from 0, so 11 is 'l' and 4 is 'e'. Both ";" and "," part the words,
  // while "-" belongs to a word, as DIGI-X shows below.
  M.AddModiZus(u"FT8;FT4"_s, 11);
  EXPECT_EQ(M.GetModeCode(u"ft4"_s), u'l');  // the last word of the list
  EXPECT_EQ(M.GetModeCode(u"FT8"_s), u'l');  // a word before ";"
  M.AddModiZus(u"OLIVIA, CONTESTIA"_s, 4);
  EXPECT_EQ(M.GetModeCode(u"CONTESTIA"_s), u'e');
  EXPECT_EQ(M.GetModeCode(u"olivia"_s), u'e');
  EXPECT_EQ(M.GetModeCode(u"CONTEST"_s), u' ');  // part of a word is no word
  M.AddModiZus(u"VARA,DIGI-X,JS8"_s, 12);
  EXPECT_EQ(M.GetModeCode(u"DIGI-X"_s), u'm');
  EXPECT_EQ(M.GetModeCode(u"JS8"_s), u'm');
  EXPECT_EQ(M.GetModiZus(12), u"VARA,DIGI-X,JS8"_s);
  // Rows run from 0 to 12, so 13 is the first number past the end and gives an empty string.
  EXPECT_EQ(M.GetModiZus(13), QString());

  M.ClearModiZus();
  EXPECT_EQ(M.GetModeCode(u"FT8"_s), u' ');
  EXPECT_EQ(M.GetModiZus(11), QString());
}

TEST_F(ModeTable, GroupWordsNameModes) {
  EXPECT_EQ(M.GetModeCode2string(u'e', QString()), u"RTTY"_s);  // the list word stands for its first mode
  M.setModeRTTY(u"Fsk"_s);
  EXPECT_EQ(M.getModeRTTY(), u"Fsk"_s);
  EXPECT_EQ(M.GetModeCode2string(u'e', QString()), u"Fsk"_s);
  EXPECT_EQ(M.GetModeCode(u"FSK"_s), u'e');
  M.setModeSSTV(u"Bild"_s);
  EXPECT_EQ(M.GetModeCode(u"bild"_s), u'j');
  // Setting a group word replaces the old one, so SSTV no longer names a mode once the word is
  // "Bild".
  EXPECT_EQ(M.GetModeCode(u"SSTV"_s), u' ');
  M.setModeFAX(u"FAX2"_s);
  EXPECT_EQ(M.GetModeCode(u"FAX2"_s), u'h');

  const QString texts[] = {u"CW"_s,  u"SSB"_s, u"AM"_s,       u"FM"_s,  u"Fsk"_s, u"AMTOR"_s, u"PACTOR"_s,
                           u"FAX2"_s, u"ATV"_s, u"Bild"_s, u"sonstige"_s, u"PSK"_s, u"PKT"_s};
  // Walks the codes 'a' to 'm' in table order; the entries Fsk, FAX2 and Bild are the words set
  // above.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(M.GetModeCode2string(QChar(char16_t(u'a' + i)), QString()), texts[i]);
  EXPECT_EQ(M.GetModeCode2string(u'n', QString()), QString());
}

TEST_F(ModeTable, CodesGroupsAndCabrilloModes) {
  EXPECT_EQ(M.alleModi(), u"abcdefghijklm"_s);
  EXPECT_EQ(M.alleModiDigital(), u"efghilm"_s);
  // These two conversions count from 1 and keep 0 for an unknown code, unlike the row numbers of
  // AddModiZus: 'm' is 13 here but row 12 there.
  EXPECT_EQ(M.ModeCode2Index(u'm'), 13);
  EXPECT_EQ(M.ModeCode2Index(u'z'), 0);
  EXPECT_EQ(M.Index2ModeCode(1), u'a');
  EXPECT_EQ(M.Index2ModeCode(14), u' ');
  EXPECT_EQ(M.GetModeGruppe(u'z'), eModeGruppeNotDef);

  const struct {
    char16_t code;
    QString cab;
  } cab[] = {{u'a', u"CW"_s}, {u'd', u"FM"_s}, {u'j', u"PH"_s}, {u'e', u"RY"_s}, {u'k', QString()}, {u'z', QString()}};
  for (const auto& c : cab) EXPECT_EQ(M.GetModeCode2Cab(QChar(c.code)), c.cab) << char(c.code);

  // Moving 'f' out of its group takes it from the digital codes and leaves it without a Cabrillo
  // mode, so both results depend on the group and not on the code.
  M.SetModeGruppe(u'f', eModeGruppeSonst);
  M.SetModeGruppe(u'z', eModeGruppeCW);  // no such row: nothing changes
  EXPECT_EQ(M.alleModiDigital(), u"eghilm"_s);
  EXPECT_EQ(M.GetModeCode2Cab(u'f'), QString());
}

// The flag widens the classes: FM counts as phone and FT8 as digital only when it is set. Case
// matters, since "hell" falls to the other modes. " HELL " matches as a whole trimmed word,
// whereas JT9-1 matches by its start.
TEST_F(ModeTable, AwardModeClasses) {
  const struct {
    QString mode;
    bool dld;
    enumDXAwMode award;
  } cases[] = {
      {u"FM"_s, true, eDXAWModePhone},      {u"FM"_s, false, eDXAWModeAndere},
      {u"FT8"_s, false, eDXAWModeAndere},   {u"FT8"_s, true, eDXawModeDigital},
      {u"CW"_s, false, eDXAWModeCW},        {u"USB"_s, false, eDXAWModePhone},
      {u"RTTY"_s, false, eDXawModeDigital}, {u"sonstige"_s, true, eDXAWModeAndere},
      {u" HELL "_s, true, eDXawModeDigital}, {u" FT4"_s, true, eDXAWModeAndere},  // a start counts untrimmed
      {u"JT9-1"_s, true, eDXawModeDigital}, {u"hell"_s, true, eDXAWModeAndere},
  };
  for (const auto& c : cases) EXPECT_EQ(M.GetModeCodeAward(c.mode, c.dld), c.award) << c.mode.toStdString();

  EXPECT_EQ(M.DXAwMode2Char(eDXAWModeMixed), u'0');
  // Mixed and none share '0', so the character cannot tell them apart on the way back.
  EXPECT_EQ(M.DXAwMode2Char(eDXAwModeKeiner), u'0');
  EXPECT_EQ(M.DXAwMode2Char(eDXAWModeCW), u'2');
  EXPECT_EQ(M.DXAwMode2Char(eDXawModeDigital), u'3');
  EXPECT_EQ(M.Char2DXAwMode(u'4'), eDXAWModeAndere);
  EXPECT_EQ(M.Char2DXAwMode(u'1'), eDXAWModePhone);
  EXPECT_EQ(M.Char2DXAwMode(u'x'), eDXAwModeKeiner);
}

// The log window's mode edit takes a digital mode by its whole name, in
// any letters; a group's name, a mode of another group, a call or a number
// is none.
TEST_F(ModeTable, DigitalModesByTheirWholeName) {
  const struct {
    QString text;
    bool digital;
  } cases[] = {
      {u"rtty"_s, true},    {u" PSK31 "_s, true}, {u"ft8"_s, true},     {u"FT4"_s, true},     {u"Olivia"_s, true},
      {u"JT65"_s, true},    {u"pkt"_s, true},     {u"hell"_s, true},    {u"DIGI"_s, false},   {u"DIGITAL"_s, false},
      {u"MGM"_s, false},    {u"CW"_s, false},     {u"SSB"_s, false},    {u"SSTV"_s, false},   {u"DL1ABC"_s, false},
      {u"FT8WW"_s, false},  {u"JT1CO"_s, false},  {u"PSK31X"_s, false}, {u"599"_s, false},   {QString(), false},
  };
  // FT8WW and PSK31X begin with a digital mode and must still fail, so comparing only the start
  // would not do.
  for (const auto& c : cases) EXPECT_EQ(M.isDigitalMode(c.text), c.digital) << c.text.toStdString();
  // The operator's own words for a digital mode count too.
  M.AddModiZus(u"js8"_s, 4);
  EXPECT_TRUE(M.isDigitalMode(u"JS8"_s));
}

// An empty second name matches RTTY, but one made of blanks does not match CW. The sidebands count
// as one mode, and so do CW/QRP and A1A.
TEST_F(ModeTable, ModeEquivalence) {
  const struct {
    QString m1, m2;
    bool same;
  } cases[] = {
      {u"CW/QRP"_s, u"A1A"_s, true}, {u"SSB"_s, u"LSB"_s, true}, {u"LSB"_s, u"USB"_s, true},
      {u"rtty"_s, u" RTTY "_s, true}, {u"RTTY"_s, u"PSK"_s, false}, {u"RTTY"_s, QString(), true},
      {u"A3"_s, u"am"_s, true},        {u"CW"_s, u"SSB"_s, false},    {u"CW"_s, u"  "_s, false},
  };
  for (const auto& c : cases) EXPECT_EQ(M.InMode(c.m1, c.m2), c.same) << c.m1.toStdString() << '/' << c.m2.toStdString();
  M.AddModiZus(u"qrss, hscw"_s, 0);
  EXPECT_TRUE(M.InMode(u"CW"_s, u"HSCW"_s));
  EXPECT_FALSE(M.InMode(u"A1A"_s, u"HSCW"_s));  // only the main names take the extra words
}

TEST_F(ModeTable, ModeNameTableKeepsTwentyDistinctNames) {
  M.AddModiZusTab(u"CW"_s);
  M.AddModiZusTab(u"SSB"_s);
  M.AddModiZusTab(u"CW"_s);
  // The repeated CW takes no slot, and no default names appear, unlike after ModeHinzufuegen.
  EXPECT_EQ(M.GetModiZusTab(1), u"SSB"_s);
  EXPECT_EQ(M.GetModiZusTab(2), QString());
  // CW and SSB hold slots 0 and 1, so M0 lands in slot 2 and M17 in slot 19, the last one; M18 to
  // M24 are dropped.
  for (int i = 0; i < 25; ++i) M.AddModiZusTab(u"M"_s + QString::number(i));
  EXPECT_EQ(M.GetModiZusTab(19), u"M17"_s);  // names after the twentieth are not kept
  EXPECT_EQ(M.GetModiZusTab(20), QString());
  M.ClearModiZusTab();
  EXPECT_EQ(M.GetModiZusTab(0), QString());
}

TEST_F(ModeTable, AddingAModeWord) {
  M.ModeHinzufuegen(u"FT8"_s, u"RTTY"_s);
  M.ModeHinzufuegen(u"FT8"_s, u"RTTY"_s);
  M.ModeHinzufuegen(u"FT4"_s, u"RTTY"_s);
  // The second FT8 is not stored again, and the words are joined by a comma in the order they were
  // added.
  EXPECT_EQ(M.GetModiZus(4), u"FT8,FT4"_s);
  EXPECT_EQ(M.GetModeCode(u"FT4"_s), u'e');
  // The name table starts from its default names and gains each new word once.
  EXPECT_EQ(M.GetModiZusTab(0), u"CW"_s);
  EXPECT_EQ(M.GetModiZusTab(12), u"PACKET"_s);
  EXPECT_EQ(M.GetModiZusTab(13), u"FT8"_s);
  EXPECT_EQ(M.GetModiZusTab(14), u"FT4"_s);
  EXPECT_EQ(M.GetModiZusTab(15), QString());

  M.ModeHinzufuegen(u"HSCW"_s, u"CW"_s);
  M.ModeHinzufuegen(u"SLOWSCAN"_s, u"SSTV"_s);  // a group word names its mode
  M.ModeHinzufuegen(u"WEFAX"_s, u"Telefax"_s);  // no such group: only the name table grows
  EXPECT_EQ(M.GetModiZus(0), u"HSCW"_s);
  EXPECT_EQ(M.GetModiZus(9), u"SLOWSCAN"_s);
  // Slots 0 to 12 hold the default names and FT8 and FT4 follow, so HSCW takes 15, SLOWSCAN 16 and
  // WEFAX 17.
  EXPECT_EQ(M.GetModiZusTab(17), u"WEFAX"_s);
  M.ModeHinzufuegen(QString(), u"CW"_s);
  // An empty word is ignored, so slot 18 stays free.
  EXPECT_EQ(M.GetModiZusTab(18), QString());

  M.setModeRTTY(u"RTTY"_s);  // without a comma, "RTTY" names the group by being its word
  M.ModeHinzufuegen(u"ROS"_s, u"RTTY"_s);
  // Changing the group word keeps the row's extra words, and ROS is appended to them.
  EXPECT_EQ(M.GetModiZus(4), u"FT8,FT4,ROS"_s);
}

TEST_F(ModeTable, SingleModeList) {
  M.AddEinzelModiAlt(u"FT8"_s);
  M.AddEinzelModiAlt(u"FT8"_s);
  M.AddEinzelModiAlt(u"ft8"_s);
  // Duplicates are judged by exact spelling, so FT8 is kept once and "ft8" counts as a second
  // entry, unlike in GetModeCode, which ignores case.
  EXPECT_EQ(M.AnzEinzelModiAlt(), 2);
  EXPECT_EQ(M.GetEinzelModiAlt(1), u"ft8"_s);
  EXPECT_EQ(M.GetEinzelModiAlt(2), QString());
  M.ClearEinzelModiAlt();
  EXPECT_EQ(M.AnzEinzelModiAlt(), 0);
}

}  // namespace
}  // namespace qy::test
