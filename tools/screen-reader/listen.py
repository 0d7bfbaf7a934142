"""Log the accessibility events a screen reader would receive from the program (pyatspi).
Writes one line per event: time, event type, detail1, any_data, source role, source name."""
import os, sys, time
import pyatspi

PID = int(os.environ.get("BW_PID", "0"))
EVENTS = ["focus:", "object:state-changed:focused", "object:state-changed:checked",
          "object:state-changed:enabled", "object:property-change:accessible-name",
          "object:property-change:accessible-description", "object:text-changed:insert",
          "object:text-changed:delete", "object:announcement", "window:activate", "window:deactivate",
          "object:state-changed:active", "object:state-changed:showing"]
out = open(sys.argv[1], "a", buffering=1)


def onevent(e):
    try:
        src = e.source
        try:
            if PID and src.get_process_id() != PID:
                return
        except Exception:
            pass
        role = src.getRoleName() if src else "?"
        name = (src.name or "") if src else ""
        if e.type.startswith("object:state-changed:showing") and role not in ("label", "dialog", "frame", "window", "alert", "notification"):
            return
        data = e.any_data if isinstance(e.any_data, (str, int)) else ""
        out.write(f"{time.time():.3f}\t{e.type}\t{e.detail1}\t{str(data)[:80]!r}\t{role}\t{name[:90]!r}\n")
    except Exception as ex:
        out.write(f"{time.time():.3f}\terror\t{ex}\n")


pyatspi.Registry.registerEventListener(onevent, *EVENTS)
pyatspi.Registry.start()
