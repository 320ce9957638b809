"""UI building blocks: rect transforms, labels, panels, buttons and the panels' show/hide."""
from .doc import ref


def rect(anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def ui_obj(doc, name, parent, anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), pos=(0, 0), size=(100, 100),
           extra=(), active=None):
    r = rect(anchor_min, anchor_max, pos, size)
    r = doc.comp(r["type"], r["fields"])
    return doc.obj(name, parent, components=[r, *extra], active=active)


def label(doc, name, parent, text, pos=(0, 0), size=(300, 60), font_size=32, key=None, anchor=(0.5, 0.5)):
    comps = [doc.comp("Text", {"text": text, "fontSize": font_size, "alignment": 4, "raycastTarget": False})]
    if key:
        comps.append(doc.comp("LocalizedText", {"key": key}))
    return ui_obj(doc, name, parent, anchor, anchor, pos, size, comps)


def panel(doc, name, parent, color, active=True, size=(0, 0), full=True):
    anchor_min, anchor_max = ((0, 0), (1, 1)) if full else ((0.5, 0.5), (0.5, 0.5))
    return ui_obj(doc, name, parent, anchor_min, anchor_max, (0, 0), size,
                  [doc.comp("Image", {"color": color})], active=active)


def button(doc, name, parent, caption, key, method_target, method, pos=(0, 0), size=(360, 110), argument=None,
           anchor=(0.5, 0.5), extra=()):
    """A button with a caption; its click calls `method` on the component or object `method_target`."""
    call = {"target": ref(method_target), "method": method}
    if argument is not None:
        call["argument"] = argument
    b = ui_obj(doc, name, parent, anchor, anchor, pos=pos, size=size, extra=[
        doc.comp("Image", {"color": [0.98, 0.72, 0.15, 1]}),
        doc.comp("Button", {"onClick": [call]}),
        *extra,
    ])
    label(doc, "Caption", b, caption, size=size, key=key)
    return b


def price_button(doc, name, parent, caption, key, method_target, method, pos=(0, 0), size=(260, 120)):
    """A button with its caption above and its price below; the button and the price label."""
    b = button(doc, name, parent, caption, key, method_target, method, pos=pos, size=size)
    caption_rect = doc.objects[-1]["components"][0]["fields"]
    caption_rect["anchoredPosition"] = [0, size[1] / 4]
    caption_rect["sizeDelta"] = [size[0], size[1] / 2]
    price = label(doc, "Price", b, "", pos=(0, -size[1] / 4), size=(size[0], size[1] / 2), font_size=30)
    return b, price


def show_hide(doc, panel_id, background_id):
    doc.add(panel_id, doc.comp("ShoHidePanel", {"background": ref(background_id), "partPanels": []}))

