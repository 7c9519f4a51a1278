#pragma once
// The one object through which the program reads and writes a single file:
// a text file line by line, a file of fixed-size records (or raw bytes when
// opened read-only), a text file held as a list of lines, or a byte stream.
// Every operation reports failure as false (0 or -1 for sizes and dates)
// and shows no message.
//
// Text files are Windows-1252 with CR LF line ends. A list file is loaded
// in the encoding its byte-order mark shows (none: Windows-1252) and saved
// back in that encoding when it is closed, unless it was opened read-only.
//
//   TFileSS f(path, eFileListe, false, false, 1);
//   if (f.open()) { f.SetLn(u"line"_s, -1, false); f.close(true); }

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "foundation/dates/vqdates.h"
#include "foundation/services/ssobject.h"
#include "foundation/text/text_file_coding.h"

enum enumFileTyp : std::uint8_t { eFileText, eFileFile, eFileListe, eFileStream };

class TFileSS : public Tssobject {
 public:
  // Stores the settings; opens nothing. recordsize counts the bytes of one
  // record of a writable record file (at least 1).
  TFileSS(const QString& fname, enumFileTyp filetyp, bool neuerstellen, bool readonly,
          std::uint32_t recordsize);
  ~TFileSS() override;

  // Opens by kind; true at once when open. A text file is read, or with
  // neuerstellen created empty for writing. A record file is read and
  // written (neuerstellen: created empty), or only read with readonly. A
  // missing list file opens as an empty list. A stream is read (readonly),
  // created empty (neuerstellen) or written from its start.
  bool open();
  // Text files only: opens for writing behind the last line, creating a
  // missing file.
  bool open_append();
  // Closes the file. A list is written back to its file first, unless it
  // was opened read-only; save is not consulted.
  void close(bool save = true);
  // Closes the file under another name: text, record and stream files are
  // moved there (replacing a file of that name), a list is saved there.
  bool closeAs(const QString& fname);
  // Back to the start: a text file is reopened for reading.
  bool reset();

  // Record file: w records (read-only: w bytes); stream: up to w bytes.
  // nread is the number read; true when at least one was read. Opens the
  // file first when needed.
  bool GetBuf(void* buf, std::uint16_t w, std::int64_t& nread);
  bool GetBuf(void* buf, std::uint16_t w);
  // Record file: w records; stream: w bytes. True when all were written;
  // false for a read-only file.
  bool SetBuf(const void* buf, std::uint16_t w);

  // Text file: the next line; with mitutf8 a line in valid UTF-8 with
  // multi-byte characters is read as UTF-8. List: line lineindex (0-based),
  // or with -1 the next line. False at the end.
  bool GetLn(QString& s, std::int32_t lineindex, bool mitutf8);
  QString GetLn(std::int32_t lineindex, bool mitutf8);
  // Text file: s and CR LF (nobreak: s alone, flushed). List: lineindex -1
  // appends, an index inside the list replaces that line.
  bool SetLn(const QString& s, std::int32_t lineindex, bool nobreak);

  // Bytes of the file on disk, open or not; 0 when it does not exist.
  std::int64_t size();
  // Record file: to record pos (read-only: byte pos); stream: to byte pos.
  bool seek(std::int64_t pos);
  // At the end; true when not open.
  bool Ende();
  bool Exists();
  // Closes and deletes the file; false when it does not exist or stays.
  bool Delete();
  // Closes and moves the file to fname_neu (replacing a file of that name);
  // the object then names the new file.
  bool renameTo(const QString& fname_neu);
  // Last-write time in local time as a packed DOS date (high 16 bits) and
  // time (low 16 bits, two-second steps); -1 when it cannot be read.
  std::int32_t getFileDate();
  void setFileDate(std::int32_t d);
  // The same as a date-time value; 0 when the date cannot be read.
  TDateTime getFileDateDT();
  void setFileDateDT(TDateTime d);
  QString GetFileName() const { return fname; }

 private:
  bool openFile(QIODevice::OpenMode mode);
  bool readTextLine(QByteArray& line);
  bool saveList(const QString& target);
  bool sameFile(const QString& other) const;

  QString fname;
  enumFileTyp filetyp;
  bool readonly;
  bool neuerstellen;
  bool isopen = false;
  std::uint32_t recordsize;
  std::int32_t listeindex = 0;

  std::unique_ptr<QFile> file_;  // text, record and stream files
  QStringList liste_;
  qy::textfile::Encoding listeEncoding_ = qy::textfile::Encoding::Ansi;
};
