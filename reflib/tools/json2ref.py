#!/usr/bin/env python3
"""Writes the refrigerant files (*.ref) of the property library from published EOS coefficient files.

Usage: json2ref.py <folder with the *.json equation files> <output folder>

Only the first equation (EOS[0]) of each file is used. The numbers are copied with full
precision (repr), so the library evaluates exactly the published coefficients. Python 3 standard
library only.
"""

import json
import os
import re
import sys

# Designation used by the selection program -> equation file.
DESIGNATIONS = [
    ("R11", "R11"),
    ("R12", "R12"),
    ("R13", "R13"),
    ("R13B1", None),
    ("R14", "R14"),
    ("R22", "R22"),
    ("R23", "R23"),
    ("R113", "R113"),
    ("R114", "R114"),
    ("R125", "R125"),
    ("R134a", "R134a"),
    ("R152A", "R152A"),
    ("R227", "R227EA"),
    ("R290", "n-Propane"),
    ("R404A", "R404A"),
    ("R407A", None),
    ("R407B", None),
    ("R407C", "R407C"),
    ("R410A", "R410A"),
    ("R502", None),
    ("R503", None),
    ("R507", "R507A"),
    ("R600", "n-Butane"),
    ("R600A", "IsoButane"),
    ("R717", "Ammonia"),
    ("R718", "Water"),
    ("R723", None),
    ("R744", "CarbonDioxide"),
    ("R1270", "Propylene"),
    ("RE170", "DimethylEther"),
]

# IIR convention: h = 200 kJ/kg, s = 1 kJ/(kg K) for the saturated (bubble-point) liquid at 0 °C.
IIR_T = 273.15
IIR_H = 200000.0
IIR_S = 1000.0


def num(x):
    value = float(x)
    if value.is_integer() and abs(value) < 1e15:
        return str(int(value))
    return repr(value)


def read_publications(folder):
    """BibTeX key -> citation, from the table in the data folder's README."""
    pubs = {}
    path = os.path.join(folder, "README.md")
    if not os.path.exists(path):
        return pubs
    in_table = False
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## Publications"):
                in_table = True
                continue
            if in_table and line.startswith("## "):
                break
            if in_table and line.startswith("|"):
                cells = [c.strip() for c in line.strip().strip("|").split("|")]
                if len(cells) == 3 and cells[0] not in ("key", "---"):
                    pubs[cells[0]] = cells[2]
    return pubs


def clean(text):
    return re.sub(r"\s+", " ", text).strip()


def ancillary_line(kind, anc):
    if anc["type"] == "rhoLnoexp":
        form = "linear"
    elif anc.get("using_tau_r", False):
        form = "exp_tau"
    else:
        form = "exp"
    parts = ["ancillary", kind, form, num(anc["T_r"]), num(anc["reducing_value"]), num(anc["Tmin"]),
             num(anc["Tmax"])]
    for n, t in zip(anc["n"], anc["t"]):
        parts += [num(n), num(t)]
    return " ".join(parts)


def alpha0_lines(terms):
    out = []
    for term in terms:
        kind = term["type"]
        if kind == "IdealGasHelmholtzLead":
            out.append(f"alpha0 lead {num(term['a1'])} {num(term['a2'])}")
        elif kind == "IdealGasHelmholtzEnthalpyEntropyOffset":
            out.append(f"alpha0 offset {num(term['a1'])} {num(term['a2'])}")
        elif kind == "IdealGasHelmholtzLogTau":
            out.append(f"alpha0 log_tau {num(term['a'])}")
        elif kind == "IdealGasHelmholtzPower":
            for n, t in zip(term["n"], term["t"]):
                out.append(f"alpha0 power {num(n)} {num(t)}")
        elif kind == "IdealGasHelmholtzPlanckEinstein":
            for n, t in zip(term["n"], term["t"]):
                out.append(f"alpha0 planck_einstein {num(n)} {num(t)}")
        elif kind == "IdealGasHelmholtzCP0Constant":
            out.append(f"alpha0 cp0_constant {num(term['cp_over_R'])} {num(term['Tc'])} {num(term['T0'])}")
        elif kind == "IdealGasHelmholtzCP0PolyT":
            for c, t in zip(term["c"], term["t"]):
                out.append(f"alpha0 cp0_poly {num(c)} {num(t)} {num(term['Tc'])} {num(term['T0'])}")
        else:
            raise ValueError(f"unknown ideal-gas term {kind}")
    return out


def alphar_lines(terms):
    out = []
    for term in terms:
        kind = term["type"]
        if kind == "ResidualHelmholtzPower":
            for n, d, t, l in zip(term["n"], term["d"], term["t"], term["l"]):
                out.append(f"alphar power {num(n)} {num(d)} {num(t)} {num(l)}")
        elif kind == "ResidualHelmholtzExponential":
            for n, d, t, g, l in zip(term["n"], term["d"], term["t"], term["g"], term["l"]):
                out.append(f"alphar exponential {num(n)} {num(d)} {num(t)} {num(g)} {num(l)}")
        elif kind == "ResidualHelmholtzLemmon2005":
            for n, d, t, l, m in zip(term["n"], term["d"], term["t"], term["l"], term["m"]):
                out.append(f"alphar lemmon2005 {num(n)} {num(d)} {num(t)} {num(l)} {num(m)}")
        elif kind == "ResidualHelmholtzGaussian":
            for v in zip(term["n"], term["d"], term["t"], term["eta"], term["epsilon"], term["beta"],
                         term["gamma"]):
                out.append("alphar gaussian " + " ".join(num(x) for x in v))
        elif kind == "ResidualHelmholtzGaoB":
            for v in zip(term["n"], term["d"], term["t"], term["eta"], term["epsilon"], term["beta"],
                         term["gamma"], term["b"]):
                out.append("alphar gao_b " + " ".join(num(x) for x in v))
        elif kind == "ResidualHelmholtzNonAnalytic":
            for v in zip(term["n"], term["a"], term["b"], term["beta"], term["A"], term["B"], term["C"],
                         term["D"]):
                out.append("alphar non_analytic " + " ".join(num(x) for x in v))
        else:
            raise ValueError(f"unknown residual term {kind}")
    return out


def convert(designation, source, data, pubs):
    eos = data["EOS"][0]
    states = eos["STATES"]
    crit = data["STATES"]["critical"]
    red = states["reducing"]
    tmin = states["sat_min_liquid"]["T"]
    anc = data["ANCILLARIES"]
    pseudo = bool(eos.get("pseudo_pure", False))
    key = eos.get("BibTeX_EOS", "")
    key_cp0 = eos.get("BibTeX_CP0", "")

    lines = [
        f"# {designation}: Helmholtz-energy equation of state, refrigerant file of the property library",
        f"# Written by reflib/tools/json2ref.py from {source}.json (first equation); edit the converter,",
        "# not this file. Units: K, Pa, mol/m3, kg/mol, J/(mol K); see reflib/README.md.",
        "format 1",
        f"designation {designation}",
        f"name {clean(data['INFO'].get('NAME', source))}",
        f"publication {key} | {clean(pubs.get(key, key))}",
    ]
    if key_cp0 and key_cp0 != key:
        lines.append(f"ideal_gas_publication {key_cp0} | {clean(pubs.get(key_cp0, key_cp0))}")
    lines += [
        f"pseudo_pure {1 if pseudo else 0}",
        f"molar_mass {num(eos['molar_mass'])}",
        f"gas_constant {num(eos['gas_constant'])}",
        f"reducing {num(red['T'])} {num(red['rhomolar'])}",
        f"critical {num(crit['T'])} {num(crit['p'])} {num(crit['rhomolar'])}",
    ]
    # The published critical point can differ from the equation's own (R13, R114 by over a
    # kelvin); saturation ends at the latter. Pure fluids carry it with their saturation data.
    meta = eos.get("SUPERANCILLARY", {}).get("meta", {})
    if "Tcrittrue / K" in meta and "rhocrittrue / mol/m^3" in meta:
        lines.append(f"critical_equation {num(meta['Tcrittrue / K'])} {num(meta['rhocrittrue / mol/m^3'])}")
    lines += [
        f"limits {num(tmin)} {num(eos['T_max'])} {num(eos['p_max'])}",
    ]
    # IIR needs a saturated liquid at 0 °C; where the equation has none, its own reference stays.
    # (R114's lowest saturation temperature is 0 °C within the last printed digit.)
    if tmin <= IIR_T * (1 + 1e-12) and IIR_T < crit["T"]:
        lines.append(f"reference IIR {num(IIR_T)} {num(IIR_H)} {num(IIR_S)}")
    else:
        lines.append("reference equation")
    lines += alpha0_lines(eos["alpha0"])
    lines += alphar_lines(eos["alphar"])
    if pseudo:
        lines.append(ancillary_line("p_bubble", anc["pL"]))
        lines.append(ancillary_line("p_dew", anc["pV"]))
    else:
        lines.append(ancillary_line("p_sat", anc["pS"]))
    lines.append(ancillary_line("rho_liquid", anc["rhoL"]))
    lines.append(ancillary_line("rho_vapour", anc["rhoV"]))
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    src, dst = argv[1], argv[2]
    os.makedirs(dst, exist_ok=True)
    pubs = read_publications(src)
    for designation, source in DESIGNATIONS:
        path = os.path.join(src, f"{source}.json") if source else None
        if not path or not os.path.exists(path):
            print(f"{designation}: no published equation, no file")
            continue
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        text = convert(designation, source, data, pubs)
        with open(os.path.join(dst, f"{designation}.ref"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print(f"{designation}: {source}.json")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
