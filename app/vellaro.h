#pragma once

#include "shot.h"
#include "vellaroform.h"

#include <QMainWindow>

class QLineEdit;
enum class Parameter;

// The simulator's one window. Its slots turn a user action into one call on
// the shot and show the result in the results pane.
class Vellaro : public QMainWindow {
    Q_OBJECT

public:
    explicit Vellaro(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~Vellaro() override;

    const Shot &shot() const { return mShot; }

private slots:
    void aimChanged();
    void altitudeChanged(int index);
    void caliberChanged();
    void createPressureCurve();
    void mvChanged();
    void sightHeightChanged();
    void tempChanged();
    void weightChanged();
    void windChanged();
    void fireClicked();

private:
    void showParameters();
    void showMessage(const QString &text);
    double selectedAltitude() const;
    // Stores the field's value when the user edited it and it is valid;
    // reports it otherwise. True when a value was stored.
    bool readField(QLineEdit *field, Parameter parameter, double &stored);
    // Appends the header and the row of every sampled yard.
    void printTable();
    QString dataFileName() const;

    Shot mShot;
    VellaroForm mForm;
};
