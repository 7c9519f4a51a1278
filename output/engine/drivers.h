#pragma once
// The drivers of the output command: each produces one output of a contest
// log through the engine oAlleRout, whose run the caller has started and
// ends. Each opens the log's QSO table for itself and frees it at its end.

#include <QChar>
#include <QString>

#include "output/engine/alle_rout.h"
#include "output/formats/edi_station.h"

class TdbContest;
struct TContestRec;

// The cover sheet; always false.
bool DruckeDeckblatt(const TContestRec& contestRec, const TZeitraumVonBis& zvb, TdbContest* dbContestKopf,
                     TdbContest* dbContestKopfZus);

// The QSO list in the target's format: of the whole log (band 0) or of one
// band, or with alleBaender one list per band of the contest. False after
// one list, true after a band-by-band run.
bool DruckeListe(const TContestRec& contestRec, const TZeitraumVonBis& zvb, TdbContest* dbContestKopf,
                 TdbContest* dbContestKopfZus, const TEdiStationTexts& edi, bool alleBaender, QChar band);

// DruckeListe band by band; true.
bool DruckeListeAlleBaender(const TContestRec& contestRec, const TZeitraumVonBis& zvb, TdbContest* dbContestKopf,
                            TdbContest* dbContestKopfZus);

// The multiplier check list: per DOK and per DXCC the first call worked on
// each band; always false.
bool DruckeMultiListe(const TContestRec& contestRec, TdbContest* dbContestKopf);
