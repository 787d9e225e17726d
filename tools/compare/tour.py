"""The hub tour: a driver script that opens every screen reachable from the hub, one shot each.

A visit is (shot name, what it shows, clicks that open it, click that closes it, lowest hero level).
The level is the hub's gate for the button (MainPanel::ApplyFeatureGates, timeBtn at 3); a tour
for a hero of level L takes only the visits whose gate L has reached, so every click can succeed.
The gate "showKey" is the save's flag that shows the gift code button in the settings.
"""

# Seconds after a click for a dialog's pop-in, and after a close for its way out.
SETTLE = 0.5

# Game seconds on the title before the first click. The game's first clock reading (a new game's
# daily reset, which zeroes the day's task counts) lands when the page's answer arrives, a wall-clock
# matter; title frames cost next to nothing (3000 s pass in about 0.3 s), so this wait lets the answer
# land before the hero has counted anything, even on a busy machine.
TITLE_WAIT = 3000

# Opening: title, start, starter weapon screen, pick the third weapon (the sword, bag entry
# UIGood_3_1), the hub.
OPENING = [
    ("wait", TITLE_WAIT),
    ("shot", "00-title"),
    ("click", "StartPanel/StartBtn"),
    ("wait", "1"),
    ("shot", "01-weapon"),
    ("click", "WeaponPanel/D3"),
    ("wait", "0.2"),
    ("shot", "02-weapon-picked"),
    ("click", "WeaponPanel/ZEnterBtn"),
    ("wait", "1"),
    ("shot", "03-hub"),
]

# (shot, description, open clicks, close click or None for a tab page, gate level)
VISITS = [
    # The equipment page is the hub's first page.
    ("10-bag-entry", "equipment detail of the starter sword (ZhuangbeiMessage)",
     ["MainPanel/zhuangbeiPanel/UIGood_3_1"], "ZhuangbeiMessage/ZCloseBtn", 1),
    ("11-bag-salvage", "salvage confirmation (hub DeleteDialog)",
     ["MainPanel/zhuangbeiDeleteBtn"], "MainPanel/DeleteDialogNoBtn", 1),
    ("12-bag-sort", "sort choice (hub UpdateDialog)",
     ["MainPanel/zhuangbeiUpdateBtn"], "MainPanel/UpdateDialogNoBtn", 1),
    ("13-bag-page2", "equipment page, second bag page",
     ["MainPanel/zhuangbeiDownBtn"], "MainPanel/zhuangbeiUpBtn", 1),
    ("20-tab-attributes", "attributes page", ["MainPanel/shuxingBtn"], None, 1),
    ("21-attribute-reset", "video offer to reset attribute points (ADPanel)",
     ["MainPanel/sxBtn"], "ADPanel/ZCloseBtn", 1),
    ("22-ad-video", "placeholder ad video (AdVideoPanel), skipped",
     ["MainPanel/sxBtn", "ADPanel/YesBtn"], "AdVideoPanel/SkipBtn", 1),
    ("30-tab-potions", "potions page", ["MainPanel/yaoshuiBtn"], None, 1),
    ("31-potion-cell", "first potion (YaoshuiMessage)",
     ["MainPanel/yaoshuiPanel/yaoshui1"], "YaoshuiMessage/ZCloseBtn", 1),
    ("40-tab-talents", "talents page", ["MainPanel/jinengBtn"], None, 1),
    ("41-talent-cell", "first talent (SkillMessage)",
     ["MainPanel/skillPanel/0"], "SkillMessage/SCloseBtn", 1),
    ("50-tab-shop", "shop page", ["MainPanel/shopBtn"], None, 1),
    ("51-shop-cell", "first shop item (ShopMessage)",
     ["MainPanel/shopPanel/contents/0"], "ShopMessage/ShopCloseBtn", 1),
    ("60-tab-equipment", "equipment page again", ["MainPanel/zhuangbeiBtn"], None, 1),
    # Feature buttons, left column then right column, then the top bar.
    ("70-daily", "sign-in calendar (DailyBtnPanel)", ["MainPanel/DailyBtn"], "DailyBtnPanel/ZCloseBtn", 1),
    ("71-gift", "newbie gift (GiftBtnPanel)", ["MainPanel/giftBtn"], "GiftBtnPanel/ZCloseBtn", 1),
    ("72-time-gift", "time gift (TimeBtnPanel)", ["MainPanel/timeBtn"], "TimeBtnPanel/ZCloseBtn", 3),
    ("73-blessing", "blessing (ZhufuBtnPanel)", ["MainPanel/zhufuBtn"], "ZhufuBtnPanel/ZCloseBtn", 1),
    ("74-floor-info", "floor info (LevelPanel)", ["MainPanel/ChengjiuBtn"], "LevelPanel/ZCloseBtn", 1),
    ("75-tasks", "tasks and achievements (ChengjiuBtnPanel)",
     ["MainPanel/TaskBtn"], "ChengjiuBtnPanel/ZCloseBtn", 1),
    ("76-beasts", "strange beasts (YiShouBtnPanel)", ["MainPanel/yishouBtn"], "YiShouBtnPanel/ZCloseBtn", 20),
    ("77-beast-confirm", "strange beast fight confirmation",
     ["MainPanel/yishouBtn", "YiShouBtnPanel/Item1"], "YiShouBtnPanel/DialogNoBtn", 20),
    ("80-pets", "pets (PetsBtnPanel)", ["MainPanel/PetsBtn"], "PetsBtnPanel/ZCloseBtn", 2),
    ("81-offline", "offline income (OffLineBtnPanel)", ["MainPanel/OffLineBtn"], "OffLineBtnPanel/ZCloseBtn", 4),
    ("82-dungeons", "dungeon picker (MapBtnPanel)", ["MainPanel/MapBtn"], "MapBtnPanel/ZCloseBtn", 6),
    ("83-dungeon-confirm", "dungeon run confirmation",
     ["MainPanel/MapBtn", "MapBtnPanel/Item1"], "MapBtnPanel/DialogNoBtn", 6),
    ("84-wheel", "lucky wheel (WheelBtnPanel)", ["MainPanel/wheelBtn"], "WheelBtnPanel/ShopCloseBtn", 8),
    ("85-handbook", "monster handbook (TujianPanel)", ["MainPanel/autoBtn"], "TujianPanel/ZCloseBtn", 10),
    ("86-handbook-page2", "monster handbook, next page",
     ["MainPanel/autoBtn", "TujianPanel/NextBtn"], "TujianPanel/ZCloseBtn", 10),
    ("87-tower", "tower (MoTaPanel)", ["MainPanel/huoBtn"], "MoTaPanel/ZCloseBtn", 14),
    ("88-realms", "secret realms (MjBtnPanel)", ["MainPanel/mijingBtn"], "MjBtnPanel/ZCloseBtn", 25),
    ("89-realm-confirm", "secret realm run confirmation",
     ["MainPanel/mijingBtn", "MjBtnPanel/Item1"], "MjBtnPanel/DialogNoBtn", 25),
    ("90-adventurer", "adventurer page (UserBtnPanel)", ["MainPanel/UserBtn"], "UserBtnPanel/ZCloseBtn", 1),
    ("91-settings", "settings (SetBtnPanel)", ["MainPanel/setBtn"], "SetBtnPanel/ShopCloseBtn", 1),
    ("92-gift-code", "settings, gift code entry",
     ["MainPanel/setBtn", "SetBtnPanel/CDKey"], "SetBtnPanel/DialogNoBtn", "showKey"),
    ("93-task-row", "tasks opened from the first task row (ChengjiuBtnPanel)",
     ["MainPanel/Task1"], "ChengjiuBtnPanel/ZCloseBtn", 1),
]

# Sub-dialogs whose close leaves their screen open: the screen's own close follows.
AFTER_CLOSE = {
    "77-beast-confirm": "YiShouBtnPanel/ZCloseBtn",
    "83-dungeon-confirm": "MapBtnPanel/ZCloseBtn",
    "89-realm-confirm": "MjBtnPanel/ZCloseBtn",
    "92-gift-code": "SetBtnPanel/ShopCloseBtn",
}


def opening():
    """The start of a hands-off run: the title wait, start, the sword picked, the hub."""
    return (f"wait {TITLE_WAIT}\nclick StartPanel/StartBtn\nwait 1\nclick WeaponPanel/D3\n"
            "click WeaponPanel/ZEnterBtn\n")


def visits_for(level, show_key):
    return [v for v in VISITS if (show_key if v[4] == "showKey" else v[4] <= level)]


def script(level, shots_dir, show_key=False):
    """The driver script for a hero of this level, and the list of what it visits."""
    lines, listing = [], []

    def emit(kind, arg):
        if kind == "shot":
            lines.append(f"shot {shots_dir}/{arg}.png")
        else:
            lines.append(f"{kind} {arg}")

    for kind, arg in OPENING:
        emit(kind, arg)
    listing += ["00-title: title screen (StartPanel)", "01-weapon: starter weapon screen (WeaponPanel)",
                "02-weapon-picked: starter weapon screen, sword picked", "03-hub: hub after the pick (MainPanel)"]
    for name, what, opens, close, _ in visits_for(level, show_key):
        for path in opens:
            emit("click", path)
            emit("wait", SETTLE)
        emit("shot", name)
        if close:
            emit("click", close)
            emit("wait", SETTLE)
        after = AFTER_CLOSE.get(name)
        if after:
            emit("click", after)
            emit("wait", SETTLE)
        listing.append(f"{name}: {what}")
    emit("shot", "99-hub-end")
    listing.append("99-hub-end: hub at the end of the tour")
    emit("quit", "")
    return "\n".join(l.rstrip() for l in lines) + "\n", "\n".join(listing) + "\n"


if __name__ == "__main__":
    import sys
    if "--opening" in sys.argv:
        print(opening())
        sys.exit()
    text, listing = script(int(sys.argv[1]), sys.argv[2] if len(sys.argv) > 2 else "SHOTS", "--show-key" in sys.argv)
    sys.stdout.write(text if "--list" not in sys.argv else listing)
