// A Qt Quick Controls window of the product's size and style, with a label and a button.

#include "BareWindow.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(Pevra::Bench::BareWindow);
    return QGuiApplication::exec();
}
