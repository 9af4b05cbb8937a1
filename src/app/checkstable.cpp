#include "checkstable.h"

#include "checkssummary.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace quorvel {

namespace {

// The list's words were first the design checks window's: they keep its context.
QString listText(const char *text)
{
    return QCoreApplication::translate("quorvel::DesignChecksWindow", text);
}

} // namespace

ChecksTable::ChecksTable(QWidget *parent) : QTableWidget(0, 4, parent)
{
    setHorizontalHeaderLabels({listText(QT_TRANSLATE_NOOP("quorvel::DesignChecksWindow", "Check")),
                               listText(QT_TRANSLATE_NOOP("quorvel::DesignChecksWindow", "Value")),
                               listText(QT_TRANSLATE_NOOP("quorvel::DesignChecksWindow", "Limit")),
                               listText(QT_TRANSLATE_NOOP("quorvel::DesignChecksWindow", "Result"))});
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setStretchLastSection(true);
    setWordWrap(false);
}

QString ChecksTable::outcomeText(CheckOutcome outcome)
{
    switch (outcome) {
    case CheckOutcome::Pass: return listText(QT_TRANSLATE_NOOP("quorvel::DesignChecksWindow", "Pass"));
    case CheckOutcome::Warning: return listText(QT_TRANSLATE_NOOP("quorvel::DesignChecksWindow", "Warning"));
    case CheckOutcome::Fail: return listText(QT_TRANSLATE_NOOP("quorvel::DesignChecksWindow", "Fail"));
    case CheckOutcome::NotApplicable: break;
    }
    return listText(QT_TRANSLATE_NOOP("quorvel::DesignChecksWindow", "Not applicable"));
}

void ChecksTable::setChecks(const QList<DesignCheck> &checks)
{
    setRowCount(int(checks.size()));
    for (int row = 0; row < checks.size(); ++row) {
        const DesignCheck &check = checks[row];
        const QString value = shownCheckValue(check);
        // A pass's note (a gravity supply) and why a check does not apply fit beside the
        // outcome; a warning's or failure's words are the tool tip.
        const bool said = check.outcome == CheckOutcome::Pass || check.outcome == CheckOutcome::NotApplicable;
        const QString words = said && !check.message.isEmpty()
                                  ? listText(QT_TRANSLATE_NOOP("quorvel::DesignChecksWindow", "%1: %2"))
                                        .arg(outcomeText(check.outcome), check.message.shown)
                                  : outcomeText(check.outcome);
        auto *outcome = new QTableWidgetItem(QIcon(ChecksSummary::iconOf(check.outcome)), words);
        outcome->setToolTip(check.message.shown);
        const QList<QTableWidgetItem *> items{new QTableWidgetItem(check.name), new QTableWidgetItem(value),
                                              new QTableWidgetItem(check.requirement), outcome};
        for (int col = 0; col < items.size(); ++col)
            setItem(row, col, items[col]);
        item(row, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    resizeColumnsToContents();
    // Sized to their contents the columns may leave room or want more: the outcome's
    // takes what the others leave, its words cut short with all of them as its tip.
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setStretchLastSection(true);
}

int ChecksTable::fullHeight() const
{
    return horizontalHeader()->sizeHint().height() + verticalHeader()->length() + 2 * frameWidth();
}

} // namespace quorvel
