/*
 * Turns the XML of a toast into a ToastNotification. Parse has the shape checked before it builds
 * a document, then takes the texts and the param from the first binding, the buttons from the
 * actions element and the event id from launch or, failing that, from param. Missing elements come
 * back as null elements, so they give empty lists and no failure.
 */
#include "ToastNotification.h"

#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/XmlShape.h"

#include <QDomDocument>
#include <QRegularExpression>

namespace Pevra {

namespace {

/// The number that `pattern` finds in the text, or 0.
quint64 IdIn(const QString& text, const QString& pattern)
{
    // Without a match the capture is empty and the result is 0; only digits that exceed 64 bits
    // throw.
    const auto digits = QRegularExpression(pattern).match(text).captured();
    bool fits = false;
    const auto id = digits.toULongLong(&fits);
    if (!digits.isEmpty() && !fits)
        throw Exception("The event id is too long");
    return id;
}

/// A document tree is freed by recursion, so its depth must stay far from what the stack allows.
constexpr int MaximumDepth = 64;

std::vector<QDomElement> Children(const QDomElement& parent, const QString& name)
{
    std::vector<QDomElement> children;
    for (auto child = parent.firstChildElement(name); !child.isNull(); child = child.nextSiblingElement(name))
        children.push_back(child);
    return children;
}

} // namespace

void ToastNotification::CheckShape(const QString& xml)
{
    CheckXmlShape(xml, LargestXml, MaximumDepth);
}

ToastNotification ToastNotification::Parse(const QString& xml)
{
    CheckShape(xml);
    QDomDocument document;
    if (!document.setContent(xml) || document.documentElement().tagName() != "toast")
        throw Exception("The text is not a toast");
    const auto root = document.documentElement();
    const auto binding = root.firstChildElement("visual").firstChildElement("binding");

    ToastNotification toast{.Content = xml};
    for (const auto& text : Children(binding, "text"))
        toast.Texts << text.text();
    for (const auto& action : Children(root.firstChildElement("actions"), "action")) {
        toast.Actions.push_back({action.attribute("content"), action.attribute("arguments"),
                                 action.attribute("activationType") == "background"});
    }

    if (root.hasAttribute("launch")) {
        toast.Launch = root.attribute("launch");
        // The whole attribute must be a number: " 4711 " gives 4711, but "id=4711" gives 0 and
        // leaves the choice to the param element.
        toast.LaunchId = IdIn(toast.Launch->trimmed(), "^[0-9]+$");
    }
    // Here a number may stand among other text, so "id=4711" gives 4711. Since param is skipped
    // when launch has an id, an overlong number in it does not fail such a toast.
    if (toast.LaunchId == 0)
        toast.ParameterId = IdIn(binding.firstChildElement("param").text(), "[0-9]+");
    return toast;
}

} // namespace Pevra
