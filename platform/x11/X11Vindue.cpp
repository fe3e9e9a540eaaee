#include "platform/x11/X11Vindue.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef CELVARIA_XCB
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

xcb_atom_t Atom(xcb_connection_t* x, const char* navn) {
  const xcb_intern_atom_cookie_t spoerg = xcb_intern_atom(x, 0, uint16_t(std::strlen(navn)), navn);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> svar(xcb_intern_atom_reply(x, spoerg, nullptr),
                                                                            &std::free);
  return svar ? svar->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_connection_t* Forbindelse() {
  // The offscreen platform answers for X11 too, without a connection.
  if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

std::vector<xcb_atom_t> Tilstande(xcb_connection_t* x, xcb_window_t id, xcb_atom_t tilstand) {
  std::vector<xcb_atom_t> atomer;
  const xcb_get_property_cookie_t spoerg = xcb_get_property(x, 0, id, tilstand, XCB_ATOM_ATOM, 0, 64);
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> svar(xcb_get_property_reply(x, spoerg, nullptr),
                                                                             &std::free);
  if (svar && svar->format == 32 && svar->type == XCB_ATOM_ATOM) {
    const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(svar.get()));
    atomer.assign(data, data + xcb_get_property_value_length(svar.get()) / int(sizeof(xcb_atom_t)));
  }
  return atomer;
}

}  // namespace

void UdenOpgavelinje(QWidget* vindue) {
  xcb_connection_t* x = vindue->isWindow() ? Forbindelse() : nullptr;
  if (!x) return;
  const auto id = xcb_window_t(vindue->winId());
  const xcb_atom_t tilstand = Atom(x, "_NET_WM_STATE");
  if (tilstand == XCB_ATOM_NONE) return;
  // Qt merges its own states into what the property holds when it maps the
  // window; keep whatever is there.
  std::vector<xcb_atom_t> atomer = Tilstande(x, id, tilstand);
  for (const char* navn : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
    const xcb_atom_t a = Atom(x, navn);
    if (a != XCB_ATOM_NONE && std::find(atomer.begin(), atomer.end(), a) == atomer.end()) atomer.push_back(a);
  }
  xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, tilstand, XCB_ATOM_ATOM, 32, uint32_t(atomer.size()), atomer.data());
  xcb_flush(x);
}

bool SaetOverst(QWidget* vindue, bool overst) {
  xcb_connection_t* x = vindue->isWindow() && vindue->testAttribute(Qt::WA_WState_Created) ? Forbindelse() : nullptr;
  if (!x) return false;
  const auto id = xcb_window_t(vindue->winId());
  const xcb_atom_t tilstand = Atom(x, "_NET_WM_STATE");
  // Qt sets the old name beside the standard one; both go.
  const xcb_atom_t oeverst[] = {Atom(x, "_NET_WM_STATE_ABOVE"), Atom(x, "_NET_WM_STATE_STAYS_ON_TOP")};
  if (tilstand == XCB_ATOM_NONE) return false;
  if (vindue->isVisible()) {
    // A mapped window's state belongs to the window manager: ask it.
    xcb_client_message_event_t besked{};
    besked.response_type = XCB_CLIENT_MESSAGE;
    besked.format = 32;
    besked.window = id;
    besked.type = tilstand;
    besked.data.data32[0] = overst ? 1 : 0;
    besked.data.data32[1] = oeverst[0];
    besked.data.data32[2] = oeverst[1];
    besked.data.data32[3] = 1;  // from an application
    const xcb_screen_t* skaerm = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    xcb_send_event(x, 0, skaerm->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&besked));
  } else {
    std::vector<xcb_atom_t> atomer = Tilstande(x, id, tilstand);
    for (const xcb_atom_t a : oeverst) {
      if (a == XCB_ATOM_NONE) continue;
      const auto sted = std::find(atomer.begin(), atomer.end(), a);
      if (overst && sted == atomer.end()) atomer.push_back(a);
      if (!overst && sted != atomer.end()) atomer.erase(sted);
    }
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, tilstand, XCB_ATOM_ATOM, 32, uint32_t(atomer.size()),
                        atomer.data());
  }
  xcb_flush(x);
  return true;
}

std::optional<QPoint> PegerIVindue(const QWidget* widget) {
  const QWidget* vindue = widget->window();
  if (!vindue->isVisible() || !vindue->windowHandle()) return std::nullopt;
  xcb_connection_t* x = Forbindelse();
  if (!x) return std::nullopt;
  const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> svar(
      xcb_query_pointer_reply(x, xcb_query_pointer(x, xcb_window_t(vindue->winId())), nullptr), &std::free);
  if (!svar || !svar->same_screen) return std::nullopt;
  return QPoint(svar->win_x, svar->win_y);
}

#else

void UdenOpgavelinje(QWidget*) {}

bool SaetOverst(QWidget*, bool) { return false; }

std::optional<QPoint> PegerIVindue(const QWidget*) { return std::nullopt; }

#endif
