#pragma once
// ToDBFkt starts and ends the storage of the process (one instance, oDBFkt,
// created by the storage layer). The main window starts storage before it
// opens any table and ends the program when the start fails; it ends storage
// after it has freed its table objects.
//
// The object also owns the placeholder pair of the table binders: a pair
// that never receives a driver, for opening or closing a table kind where no
// record object is at hand (opening into it does nothing; closing a kind
// completely with it frees the kind's shared pair).

#include <QString>
#include <memory>

#include "storage/table/dbtreiber.h"
#include "storage/table/isam_shell.h"

class ToDBFkt {
 public:
  ToDBFkt();
  ~ToDBFkt();
  ToDBFkt(const ToDBFkt&) = delete;
  ToDBFkt& operator=(const ToDBFkt&) = delete;

  // Starts the ISAM shell: its error stack writes to "VQ.ERR" while the
  // file manager starts (net mode 2, 160 page buffers, 32 open files), then
  // to "IFD.ERR", both in the data folder; the shell asks its questions
  // through DBUserJaNein. When the file manager reports an error the
  // operator is told and the answer is false.
  bool Initialisiere_Datenbanken();
  // Ends the ISAM file manager, closing every ISAM file (openfilename
  // receives the first driver that was still registered, empty when none),
  // then every database connection.
  void Schliesse_Datenbanken(QString& openfilename);
  // The shell's question: the driver name (cut to 40 characters), ": " and
  // the text for Msg, asked with Yes as the default answer. An index defect
  // and a missing file are answered yes without a question.
  static bool DBUserJaNein(const QString& DrName, IFDUserMsgType Msg);

  std::unique_ptr<TdbTreiber> DummyTreiber;
};

// Created by the storage layer; nullptr outside it.
extern ToDBFkt* oDBFkt;
