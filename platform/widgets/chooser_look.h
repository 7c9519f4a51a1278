#pragma once
// A chooser in the program's look: its size and date columns written as
// German writes them ("3 Bytes", "17.12.2026 15:53"), whatever language
// the desktop has (the toolkit's file model writes them in the desktop's),
// each type of file named by the program's words alone: the program
// gives each type's patterns in its words already where it wants them
// shown ("ADIF-Datei (*.adi, *.adif)"), and the toolkit would add its own
// list of them behind. Its list of places shows each place whole, or ends
// it in "…" with the whole name in its tip.

class QFileDialog;

namespace qy {

// Before the chooser's views are sized: its views take another model.
void lookAsTheProgram(QFileDialog& chooser);
// Once the chooser has its size: the list of places takes the room its
// names need, up to a third of the chooser.
void fitPlaces(QFileDialog& chooser);

}  // namespace qy
