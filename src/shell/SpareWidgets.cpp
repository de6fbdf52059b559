#include "shell/SpareWidgets.h"

#include "shell/ListRows.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace zentrova {

namespace {

// As many as the windows that use most take: two list boxes (units, wall),
// eight fields (pressure drop).
constexpr int kSpareLists = 2;
constexpr int kSpareFields = 8;

struct Spares {
    bool on = true;
    QWidget* holder = nullptr; // never shown; deleted as the application ends
    QList<QPointer<RowsList>> lists;
    QList<QPointer<QLineEdit>> fields;
};

Spares& spares()
{
    static Spares s;
    return s;
}

void dropSpares()
{
    Spares& s = spares();
    delete s.holder; // and the spares with it
    s.holder = nullptr;
    s.lists.clear();
    s.fields.clear();
}

// The first spare still there, given to `parent`; null when there is none
// (none are kept while spares are switched off).
template <class W>
W* takeSpare(QList<QPointer<W>>& from, QWidget* parent)
{
    while (!from.isEmpty()) {
        const QPointer<W> spare = from.takeFirst();
        if (!spare)
            continue;
        spare->setParent(parent);
        return spare;
    }
    return nullptr;
}

} // namespace

RowsList* NewRowsList(QWidget* parent)
{
    if (RowsList* spare = takeSpare(spares().lists, parent))
        return spare;
    return new RowsList(parent);
}

QLineEdit* NewLineEdit(QWidget* parent)
{
    if (QLineEdit* spare = takeSpare(spares().fields, parent))
        return spare;
    return new QLineEdit(parent);
}

void MakeSpareWidgets()
{
    Spares& s = spares();
    if (!s.on || !QCoreApplication::instance() || QCoreApplication::closingDown())
        return;
    if (!s.holder) {
        s.holder = new QWidget;
        s.holder->setObjectName(QStringLiteral("SpareWidgets"));
        s.holder->setAttribute(Qt::WA_DontShowOnScreen);
        qAddPostRoutine(dropSpares);
    }
    s.lists.removeAll(nullptr);
    s.fields.removeAll(nullptr);
    while (s.lists.size() < kSpareLists)
        s.lists.append(new RowsList(s.holder));
    while (s.fields.size() < kSpareFields)
        s.fields.append(new QLineEdit(s.holder));
}

void SetSpareWidgets(bool on)
{
    spares().on = on;
    if (!on)
        dropSpares();
}

int SpareListCount() { return int(spares().lists.size()); }

int SpareFieldCount() { return int(spares().fields.size()); }

} // namespace zentrova
