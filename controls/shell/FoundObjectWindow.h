#pragma once

#include <QVariant>

class QObject;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// Opens what a search found, the way every object window is opened, with the
// arguments and result of the library's object-window route: the host is
// asked first (CheckInterceptObjectWindow) and the window it offers is the
// one returned. Otherwise a list of one identity is taken as that identity
// (the host asked again), a list of several opens a new search result window,
// and a competitor's identity fails naming the competitor information
// window, which the library does not hold yet. Anything else, or no client
// system, opens nothing (nullptr).
QObject* ShowFoundObjectWindow(OrvikClient2::clsClientSystem* clientSystem,
                               const QVariant& objectValue);

}  // namespace OrvikClientCtrl2
