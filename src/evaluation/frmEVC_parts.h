#pragma once
// Small helpers that the files of the class and student evaluation windows share: the names of
// students, the filters and a few texts. Their controls come from ui/control_helpers.h and
// ui/option_groups.h.
#include "ui/control_helpers.h"
#include "ui/option_groups.h"

#include "core/calc/offered_filters.h"

#include "platform/controls.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace QZ07_98::evc {

extern const QString All; // "[ALL]": no filter

// The category word of the teacher's setting: form 0 singular, 1 plural, 2 short, 3 short plural.
QString CategoryWordForm(int form);

// A student's identification (0 real name, 1 code name, 2 student number): the whole name and
// the name to show, the real name shortened to the last name and the first initial when it is
// longer than `limit` characters. False for another identification.
bool StudentNames(int16_t identify, int16_t student, int limit, QString &name, QString &shortName);

// 1 when the box is ticked, else 0: the report settings keep their choices so.
int16_t Ticked(const vb::CheckBox *box);

// Width of the list-position column of the student grids: 300 twips hold one digit and its
// blank; from 10 students on the column is wide enough for three digits.
int PositionColumnWidth();

// The term filter's tool tip: the selected term's share of the weight of all categories or of
// the selected category; empty under "[ALL]" or without a share.
QString TermShareTip();

} // namespace QZ07_98::evc
