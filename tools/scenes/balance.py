"""The balance tables written to content/settings/: prices, stocks, upgrades and the tower, from the
tuning values (islands.json "tuning" / "balance", where the reasoning behind the numbers stands)."""
import json

from .data import TUNING

BALANCE = TUNING["balance"]


def upgrade_rows(rows):
    """[cost, production] pairs as the upgrade tables' rows."""
    return [{"Cost": cost, "ProductionUpgrade": production} for cost, production in rows]


def table_text(table):
    fields = dict(table["fields"])
    if "Upgrade" in fields:
        fields["Upgrade"] = upgrade_rows(fields["Upgrade"])
    return json.dumps({"type": table["type"], "fields": fields}, indent=2) + "\n"


def files():
    return {"settings/" + name + ".json": table_text(table) for name, table in BALANCE["tables"].items()}
