#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

namespace TestSupport {

// Appends the name of each of `source`'s argument-free signals to `log` as it is raised.
template <class Source>
void LogSignals(Source& source, QStringList& log,
                std::initializer_list<std::pair<void (Source::*)(), const char*>> namedSignals) {
  for (const auto& [signal, name] : namedSignals) {
    const QString event = QString::fromLatin1(name);
    QObject::connect(&source, signal, [&log, event] { log.append(event); });
  }
}

}  // namespace TestSupport
