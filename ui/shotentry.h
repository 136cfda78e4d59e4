#pragma once

#include <QList>
#include <QObject>

class QAction;
class QLineEdit;
class ShotDocument;
struct VellaroForm;
enum class Parameter;

// The form's controls of the shot: the typed fields, the altitude list, the
// model's and the units' choices in the Data menu. What the user types or
// chooses goes into the document; whatever changes the document is shown
// again in the fields, in its units.
class ShotEntry : public QObject {
    Q_OBJECT

public:
    ShotEntry(VellaroForm &form, ShotDocument &document);

    // The typed parameters (every one but the altitude) and their fields.
    QList<Parameter> typedParameters() const;
    QLineEdit *field(Parameter parameter) const;

    // Stores the field's value when the user edited it and it is valid, and
    // refuses it when it is not; then shows every field again.
    void fieldEdited(Parameter parameter);
    // The altitude of the list's entry.
    void altitudeChosen(int index);
    // Stores a value through its field as if the user had typed it there and
    // pressed Tab.
    void enterAsTyped(Parameter parameter, double value);
    void showParameters();

signals:
    // A typed value was refused: the sentence, without markup.
    void refused(const QString &sentence);

private:
    // The fields, the altitude list and the tips in the document's units.
    void showUnits();
    // The list's entry and the model's choice of the stored shot.
    void showChoices();
    void modelChosen(QAction *choice);

    VellaroForm &mForm;
    ShotDocument &mDocument;
};
