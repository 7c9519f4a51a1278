// The accessors of the accessor table (project_fields.inc), expanded from
// its rows. Each column of a row names where a group of kinds keeps the
// field; readField and writeField apply the accessor rule over them.

#include <cstddef>
#include <type_traits>
#include <utility>

#include "settings/projects/current_projects.h"
#include "settings/projects/project.h"
#include "refdata/bands/baender.h"

namespace {

using qy::project::RecordCopies;

// A field at a fixed offset of a record, of stored type T.
template <class Rec, std::size_t Offset, class T>
struct FieldAt {
  using Stored = T;
  static const unsigned char* in(const Rec& r) {
    // The conversions get a raw byte address plus the stored type because the records are packed:
    // a field can lie at any offset, so a typed pointer to it could be misaligned. Byte access is
    // also valid for any object type.
    return reinterpret_cast<const unsigned char*>(&r) + Offset;
  }
  static unsigned char* in(Rec& r) { return reinterpret_cast<unsigned char*>(&r) + Offset; }
};

// Takes offset and stored type from the same field name, so the two can't drift apart when the
// record changes. The reference is stripped because decltype yields one for an array element,
// while a plain member gives its declared type.
#define QY_FIELD_AT(Rec, field) \
  FieldAt<Rec, offsetof(Rec, field), std::remove_cvref_t<decltype(std::declval<Rec&>().field)>>

// Kinds of a column and the record copy they use.
enum class Kinds { Projects, ProjectsAndOlder, ProjectOnly, Evaluation, Labels, FirstLabel };

bool kindsServe(Kinds kinds, enumProject typ) {
  switch (kinds) {
    case Kinds::Projects:
      return typ == eProjectProject || typ == eProjectProjectTemp;
    case Kinds::ProjectsAndOlder:
      return typ == eProjectProject || typ == eProjectProjectTemp || typ == eProjectProjectQy2;
    case Kinds::ProjectOnly:
      return typ == eProjectProject;
    case Kinds::Evaluation:
      return typ == eProjectAuswertung;
    case Kinds::Labels:
      // A range test: it relies on the label kinds standing together in enumProject, so a kind
      // inserted between these two would be served as a label.
      return typ >= eProjectLabel && typ <= eProjectLabelTemp;
    case Kinds::FirstLabel:
      return typ == eProjectLabel;
  }
  return false;
}

// The pointer parameter only selects the overload by its type; callers pass null and it is never
// read. Getters and setters both land on the edited copy, so a getter sees a set value before
// Change or Add stores it.
TRecProject& editedRecord(TdbProjectBase& o, TRecProject*) { return o.neuRecProject; }
TAuswertung& editedRecord(TdbProjectBase& o, TAuswertung*) { return o.neuRecAuswertung; }
TRecLabel& editedRecord(TdbProjectBase& o, TRecLabel*) { return o.neuRecLabel; }

// Field and Rec must name the same record type, otherwise Field::in doesn't accept the record and
// the column fails to compile.
template <Kinds K, class Field, class Rec>
struct Column {
  static bool servesKind(enumProject typ) { return kindsServe(K, typ); }
  template <class Conv>
  static typename Conv::Value read(TdbProjectBase& o) {
    return Conv::template read<typename Field::Stored>(Field::in(editedRecord(o, static_cast<Rec*>(nullptr))));
  }
  template <class Conv>
  static void write(TdbProjectBase& o, const typename Conv::Value& v) {
    Conv::template write<typename Field::Stored>(Field::in(editedRecord(o, static_cast<Rec*>(nullptr))), v);
  }
};

// No kind of the group holds the field.
struct NoColumn {
  static bool servesKind(enumProject) { return false; }
  template <class Conv>
  static typename Conv::Value read(TdbProjectBase&) {
    return {};
  }
  template <class Conv>
  static void write(TdbProjectBase&, const typename Conv::Value&) {}
};

// The evaluation reads the current log project's value.
struct FromCurrentProject : NoColumn {};

// Kinds are tried in the order project, evaluation, label; the rest, such as notes, get the
// default value. For a delegated field sameGetter runs the same accessor on the current project,
// whose own kind then picks the column. It must not be called on o, which would recurse without
// end.
template <class Conv, class P, class E, class L, class Getter>
typename Conv::Value readField(TdbProjectBase& o, Getter sameGetter) {
  if (P::servesKind(o.Typ)) return P::template read<Conv>(o);
  if (o.Typ == eProjectAuswertung) {
    if constexpr (std::is_same_v<E, FromCurrentProject>) {
      TdbProject* current = oProjecte ? oProjecte->getAktProject() : nullptr;
      return current ? sameGetter(*current) : typename Conv::Value{};
    } else {
      // No servesKind test is needed, as the evaluation is a single kind; with NoColumn this
      // returns the default value.
      return E::template read<Conv>(o);
    }
  }
  if (L::servesKind(o.Typ)) return L::template read<Conv>(o);
  return {};
}

// A delegated field reaches the empty write inherited from NoColumn, so setting it through an
// evaluation leaves the current log project unchanged.
template <class Conv, class P, class E, class L>
void writeField(TdbProjectBase& o, const typename Conv::Value& v) {
  if (P::servesKind(o.Typ)) P::template write<Conv>(o, v);
  else if (o.Typ == eProjectAuswertung) E::template write<Conv>(o, v);
  else if (L::servesKind(o.Typ)) L::template write<Conv>(o, v);
}

// A band of the band table that is not in use.
bool bandUnused(char code) { return oBaender && !oBaender->Mitband(QChar(char16_t(code))); }

}  // namespace

// For example, P(lewidth) becomes a column at offset 14189 of TRecProject with stored type
// std::int32_t.
#define P(field) Column<Kinds::Projects, QY_FIELD_AT(TRecProject, field), TRecProject>
#define PQ(field) Column<Kinds::ProjectsAndOlder, QY_FIELD_AT(TRecProject, field), TRecProject>
// Narrower than P: a temporary project reads the default value here and its setter does nothing.
#define P0(field) Column<Kinds::ProjectOnly, QY_FIELD_AT(TRecProject, field), TRecProject>
#define E(field) Column<Kinds::Evaluation, QY_FIELD_AT(TAuswertung, field), TAuswertung>
#define L(field) Column<Kinds::Labels, QY_FIELD_AT(TRecLabel, field), TRecLabel>
#define L3(field) Column<Kinds::FirstLabel, QY_FIELD_AT(TRecLabel, field), TRecLabel>
#define NONE NoColumn
// Has its effect only in the evaluation column, the one readField compares with this type;
// elsewhere it acts like NONE.
#define DELEGATE FromCurrentProject

// The column arguments expand to text with commas, which works because they go straight into
// template argument lists and not into another macro.
#define QY_FIELD(get, set, conv, p, e, l)                                                    \
  ::qy::project::conv::Value TdbProjectBase::get() {                                         \
    return readField<::qy::project::conv, p, e, l>(                                          \
        *this, [](TdbProjectBase& current) { return current.get(); });                      \
  }                                                                                          \
  void TdbProjectBase::set(::qy::project::conv::Value v) {                                   \
    writeField<::qy::project::conv, p, e, l>(*this, v);                                      \
  }
#define QY_GETTER(get, conv, p, e, l)                                                        \
  ::qy::project::conv::Value TdbProjectBase::get() {                                         \
    return readField<::qy::project::conv, p, e, l>(                                          \
        *this, [](TdbProjectBase& current) { return current.get(); });                      \
  }
// The band test comes before the kind, so with the band out of use even a label or note reads the
// row's fixed value. The setter skips the test: the flag is still stored and shows again once the
// band is in use. Without a band table every band counts as in use.
#define QY_BAND_FIELD(get, set, p, e, band, unused)                                          \
  bool TdbProjectBase::get() {                                                               \
    if (bandUnused(band)) return unused;                                                     \
    return readField<::qy::project::Flag, p, e, NoColumn>(                                   \
        *this, [](TdbProjectBase& current) { return current.get(); });                      \
  }                                                                                          \
  void TdbProjectBase::set(bool v) { writeField<::qy::project::Flag, p, e, NoColumn>(*this, v); }

#include "settings/projects/project_fields.inc"

#undef QY_FIELD
#undef QY_GETTER
#undef QY_BAND_FIELD
#undef P
#undef PQ
#undef P0
#undef E
#undef L
#undef L3
#undef NONE
#undef DELEGATE
#undef QY_FIELD_AT
