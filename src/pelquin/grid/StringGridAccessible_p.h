#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace pelquin {

// What a screen reader reads of a string grid: a table of its cells, each with its text, its
// place, and whether it is selected or current. The fixed rows are the table's column headers, so
// the rows it counts and numbers are those below them. Qt gives its own table of cells only to the
// item views it names (QTableView and QListView), so the grid brings its own, through Qt's public
// accessibility interfaces. Installed with QAccessible::installFactory.
QAccessibleInterface *StringGridAccessibleFactory(const QString &className, QObject *object);

} // namespace pelquin
