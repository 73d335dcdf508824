#!/usr/bin/env python3
"""Copies the part of the published fluid files that json2ref.py reads into reflib/eos-data.

    eos_subset.py SOURCE_FOLDER DEST_FOLDER

From each fluid file: INFO.NAME, STATES.critical, ANCILLARIES and the first equation EOS[0]
without its superancillary tables (only their record of the equation's critical point); from the folder's README the table of publications. The
property library's tests run the converter over this copy and compare with reflib/fluids.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import json2ref  # noqa: E402


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    src, dst = argv[1], argv[2]
    os.makedirs(dst, exist_ok=True)
    for _, source in json2ref.DESIGNATIONS:
        path = os.path.join(src, f"{source}.json") if source else None
        if not path or not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        eos = {k: v for k, v in data["EOS"][0].items() if k != "SUPERANCILLARY"}
        # Of the superancillary tables only the equation's own critical point is read.
        meta = data["EOS"][0].get("SUPERANCILLARY", {}).get("meta", {})
        kritisch = {k: meta[k] for k in ("Tcrittrue / K", "rhocrittrue / mol/m^3") if k in meta}
        if kritisch:
            eos["SUPERANCILLARY"] = {"meta": kritisch}
        teil = {
            "INFO": {"NAME": data["INFO"].get("NAME", source)},
            "STATES": {"critical": data["STATES"]["critical"]},
            "ANCILLARIES": data["ANCILLARIES"],
            "EOS": [eos],
        }
        with open(os.path.join(dst, f"{source}.json"), "w", encoding="utf-8", newline="\n") as f:
            json.dump(teil, f, indent=1, sort_keys=True)
            f.write("\n")
    lines = ["# Equation-of-state coefficients of the refrigerants\n", "\n",
             "The parts of the published fluid files (CoolProp fluid definitions, MIT licence) that\n",
             "reflib/tools/json2ref.py reads, written by reflib/tools/eos_subset.py.\n", "\n"]
    with open(os.path.join(src, "README.md"), encoding="utf-8") as f:
        inside = False
        for line in f:
            if line.startswith("## Publications"):
                inside = True
            elif inside and line.startswith("## "):
                break
            if inside:
                lines.append(line)
    with open(os.path.join(dst, "README.md"), "w", encoding="utf-8", newline="\n") as f:
        f.writelines(lines)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
