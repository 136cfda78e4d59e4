#pragma once

#include "hitrange.h"
#include "units.h"

#include <QWidget>

#include <optional>

// The chance of a hit in the zone against the distance, a point per row, with
// the share wanted drawn across and the last distance that keeps the energy
// floor marked. Distances in the units' whole yards or metres.
class HitPlot : public QWidget {
    Q_OBJECT

public:
    struct Data {
        QList<HitRow> rows;
        double threshold = 0.9;
        // The last distance that keeps the floor, with the floor as shown;
        // none without a floor or when it is kept past the plot.
        std::optional<int> energyEnds;
        QString energyFloor;
        int lastDistance = 300; // the plot's right edge
        UnitSystem units = UnitSystem::Imperial;
    };

    explicit HitPlot(QWidget *parent = nullptr);

    void setData(const Data &data);
    const Data &data() const { return mData; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Data mData;
};
