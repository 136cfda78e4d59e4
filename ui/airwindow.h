#pragma once

#include <QList>
#include <QWidget>

#include <utility>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class ShotDocument;
enum class Parameter;

// The air the shot flies through, of the document's shot: standard air at the
// altitude, or a station or sea-level pressure with a humidity, and the
// density and density altitude they give. Typed values follow their rows'
// entry rules; each accepted value is stored in the document at once and
// flown at the next FIRE!. The window does not block the main window.
class AirWindow : public QWidget {
    Q_OBJECT

public:
    explicit AirWindow(ShotDocument &document, QWidget *parent = nullptr);
    ~AirWindow() override;

private:
    void fieldEdited(Parameter parameter);
    QLineEdit *edit(Parameter parameter) const;
    QLabel *refusal(Parameter parameter) const;
    // A field's refusal line, shown only while it has a sentence.
    void setRefusal(QLabel *line, const QString &sentence);
    // The stored air, in the document's units.
    void showAir();

    ShotDocument &mDocument;
    QFormLayout *mFields = nullptr;
    QComboBox *mPressureSource = nullptr;
    // The pressure's and the humidity's, in the rows' order, each with its
    // refusal line.
    QList<std::pair<Parameter, QLineEdit *>> mEdits;
    QList<std::pair<Parameter, QLabel *>> mRefusals;
    QLabel *mDensity = nullptr;
    QLabel *mDensityAltitude = nullptr;
};
