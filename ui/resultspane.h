#pragma once

#include <QObject>
#include <QString>

class ShotDocument;
struct VellaroForm;

// The Results pane, the one place the window reports in: the table of each
// flight fired (and its data file when Create Data File is ticked), the
// force table's file, and every error line.
class ResultsPane : public QObject {
    Q_OBJECT

public:
    ResultsPane(VellaroForm &form, const ShotDocument &document);

    // Appends one line, as a paragraph; an error line shows Error in bold.
    void showMessage(const QString &text);
    // Appends the header and the row of every sampled distance of the last
    // flight.
    void printTable();
    // Writes the force table of the stored shot and its air, and says where.
    void writeForceFile();

private:
    // A new flight: the pane holds its table alone, then the data file.
    void showFlight();
    void writeDataFile();

    VellaroForm &mForm;
    const ShotDocument &mDocument;
};
