#pragma once

#include "designchecks.h"

#include <QTableWidget>

namespace quorvel {

// A list of design checks: the check, the value found, its limit and the outcome in
// words with its icon, read only; a warning's or failure's words as the outcome's tool
// tip. The design checks window and the pipeline profile window show their checks so.
class ChecksTable : public QTableWidget {
    Q_OBJECT
public:
    explicit ChecksTable(QWidget *parent = nullptr);

    void setChecks(const QList<DesignCheck> &checks);
    // The height that shows every row and the captions.
    int fullHeight() const;

    // "Pass", "Warning", "Fail", "Not applicable".
    static QString outcomeText(CheckOutcome outcome);
};

} // namespace quorvel
