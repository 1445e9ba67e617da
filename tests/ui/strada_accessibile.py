#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The road of a typical use, done and read through the accessibility bus as
a screen reader and its user would: buttons pressed by their actions, the
size fields set through their editable text, the table cells typed with
synthesized keys, and the results read from the texts and tables.

Usage: strada_accessibile.py PROGRAM

It starts an X server and a D-Bus session of its own, runs the program there
with Qt's AT-SPI bridge on, and always ends all three, whatever happens.
Every wait is bounded."""

import os
import select
import signal
import socket
import subprocess
import sys
import tempfile
import time

DENTRO = "STRADA_DENTRO"


class Fallito(Exception):
    pass


# --- Outside: the X server, the session bus, and the clean-up ---------------


def leggi_riga(flusso, secondi, cosa):
    pronti, _, _ = select.select([flusso], [], [], secondi)
    if not pronti:
        raise Fallito(f"no {cosa} within {secondi} s")
    riga = os.read(flusso.fileno() if hasattr(flusso, "fileno") else flusso, 4096)
    return riga.decode().strip()


def termina(processo):
    """Ends a process group that this script started, gently then for sure."""
    for segnale, attesa in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
        try:
            os.killpg(processo.pid, segnale)
        except ProcessLookupError:
            break
        try:
            processo.wait(timeout=attesa)
            # The group may outlive its leader: activated services are in it.
            os.killpg(processo.pid, 0)
        except ProcessLookupError:
            break
        except subprocess.TimeoutExpired:
            pass


def avvia_xvfb(registro):
    """An X server on a display of its own: others may run theirs on this machine.
    The display is taken once the server holds its lock file and listens."""
    primo = 100 + os.getpid() % 500
    for numero in range(primo, primo + 40):
        blocco = f"/tmp/.X{numero}-lock"
        if os.path.exists(blocco):
            continue
        xvfb = subprocess.Popen(
            # No reset when a client leaves: the next one would find the server gone.
            ["Xvfb", f":{numero}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             "-noreset"],
            start_new_session=True, stdout=subprocess.DEVNULL, stderr=registro)

        def pronto():
            if xvfb.poll() is not None:
                return "ended"
            with open(blocco) as f:
                nostro = int(f.read().strip()) == xvfb.pid
            if not nostro:
                return None
            with socket.socket(socket.AF_UNIX) as prova:
                prova.connect(f"/tmp/.X11-unix/X{numero}")
            return "ready"

        try:
            if aspetta(f"the X server on :{numero}", pronto, 30) == "ready":
                return xvfb, numero
        except Fallito:
            pass
        termina(xvfb)
    raise Fallito("no free X display")


def fuori(programma):
    # A test runner's SIGTERM still runs the clean-up below.
    for segnale in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(segnale, lambda numero, _: sys.exit(128 + numero))
    gruppi = []
    with tempfile.TemporaryDirectory(prefix="strada-") as cartella:
        os.chmod(cartella, 0o700)
        try:
            with open(os.path.join(cartella, "xvfb.log"), "w") as registro:
                xvfb, schermo = avvia_xvfb(registro)
            gruppi.append(xvfb)

            # The program keeps its last system in the data folder: ours, not the user's.
            ambiente = dict(os.environ, DISPLAY=f":{schermo}", XDG_RUNTIME_DIR=cartella,
                            XDG_DATA_HOME=os.path.join(cartella, "dati"))
            for variabile in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
                ambiente.pop(variabile, None)
            dbus = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                env=ambiente, start_new_session=True,
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            gruppi.append(dbus)
            ambiente["DBUS_SESSION_BUS_ADDRESS"] = leggi_riga(dbus.stdout, 30, "session bus")

            ambiente[DENTRO] = "1"
            dentro = subprocess.Popen([sys.executable, os.path.abspath(__file__), programma],
                                      env=ambiente, start_new_session=True)
            gruppi.append(dentro)
            try:
                return dentro.wait(timeout=180)
            except subprocess.TimeoutExpired:
                print("FAIL: the road took more than 180 s", flush=True)
                return 1
        except Fallito as e:
            print(f"FAIL: {e}", flush=True)
            return 1
        finally:
            for processo in reversed(gruppi):
                termina(processo)


# --- Inside: the program, driven through AT-SPI -----------------------------


PROGRAMMA = None  # the program's process, once started


def aspetta(cosa, condizione, secondi=20):
    fine = time.monotonic() + secondi
    ultimo = None
    while True:
        if PROGRAMMA is not None and PROGRAMMA.poll() is not None:
            raise Fallito(f"the program ended ({PROGRAMMA.returncode}) while waiting for {cosa}")
        try:
            valore = condizione()
            if valore:
                return valore
        except Exception as e:  # objects come and go while windows change
            ultimo = e
        if time.monotonic() > fine:
            raise Fallito(f"waited {secondi} s for {cosa}" + (f" ({ultimo})" if ultimo else ""))
        time.sleep(0.1)


def dentro(programma):
    global PROGRAMMA
    import pyatspi

    ambiente = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                    QT_QPA_PLATFORM="xcb", LC_ALL="it_IT.UTF-8")
    ambiente.pop(DENTRO)
    processo = PROGRAMMA = subprocess.Popen([programma], env=ambiente)
    passi = []

    def passo(testo):
        passi.append(testo)
        print("..", testo, flush=True)

    def mostrato(acc):
        return acc.getState().contains(pyatspi.STATE_SHOWING)

    def applicazione():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == processo.pid:
                return app
        return None

    def finestra(titolo):
        def trovata():
            for f in applicazione() or []:
                if f is not None and f.name == titolo and mostrato(f):
                    return f
            return None
        return aspetta(f"window '{titolo}'", trovata)

    def controllo(contenitore, ruolo, nome, visibile=True):
        def trovato():
            acc = pyatspi.findDescendant(
                contenitore, lambda a: a.getRoleName() == ruolo and a.name == nome)
            return acc if acc is not None and mostrato(acc) == visibile else None
        return aspetta(f"{ruolo} '{nome}'" + ("" if visibile else " hidden"), trovato)

    def azione(acc, nome):
        azioni = acc.queryAction()
        for i in range(azioni.nActions):
            if azioni.getName(i) == nome:
                if not azioni.doAction(i):
                    raise Fallito(f"action {nome} of '{acc.name}' refused")
                return
        raise Fallito(f"'{acc.name}' has no action {nome}")

    def testo(acc):
        t = acc.queryText()
        return t.getText(0, t.characterCount)

    def legge(acc, atteso):
        aspetta(f"'{acc.name}' to read {atteso!r}", lambda: testo(acc) == atteso, 10)

    def scrivi(acc, valore):
        acc.queryEditableText().setTextContents(valore)
        legge(acc, valore)

    def cella(tabella, r, c):
        return tabella.queryTable().getAccessibleAt(r, c).name

    def celle(tabella):
        t = tabella.queryTable()
        return [[cella(tabella, r, c) for c in range(t.nColumns)] for r in range(t.nRows)]

    def tasto(simbolo):
        pyatspi.Registry.generateKeyboardEvent(simbolo, None, pyatspi.KEY_SYM)

    CONTROL = 1 << 2  # the X modifier mask of Ctrl

    def con_ctrl(simbolo):
        pyatspi.Registry.generateKeyboardEvent(CONTROL, None, pyatspi.KEY_LOCKMODIFIERS)
        try:
            tasto(simbolo)
        finally:
            pyatspi.Registry.generateKeyboardEvent(CONTROL, None, pyatspi.KEY_UNLOCKMODIFIERS)

    def clic(acc):
        x, y, larghezza, altezza = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(x + larghezza // 2, y + altezza // 2, pyatspi.MOUSE_B1C)

    # X keysyms; a printable ASCII character is its own keysym.
    TAB, SU, GIU, SINISTRA, DESTRA, INIZIO = 0xFF09, 0xFF52, 0xFF54, 0xFF51, 0xFF53, 0xFF50
    INVIO = 0xFF0D

    try:
        passo("the program shows its opening window on the accessibility bus")
        aspetta("the program on the accessibility bus", applicazione, 30)
        intro = finestra("Sistemi di equazioni lineari")
        azione(controllo(intro, "push button", "AVANTI"), "Press")

        calc = finestra("Calcolo")
        passo("M = 2 and N = 3 through the editable text, then 'Inserisci i dati  Ab'")
        txt_m = controllo(calc, "text", "M")
        txt_n = controllo(calc, "text", "N")
        scrivi(txt_m, "2")
        scrivi(txt_n, "3")
        azione(controllo(calc, "push button", "Inserisci i dati  Ab"), "Press")
        matrice = controllo(calc, "table", "Matrice")
        aspetta("a table of 3 x 5", lambda: celle(matrice) == [
            ["      A", "      1", "      2", "      3", "     b"],
            ["      1", "", "", "", ""],
            ["      2", "", "", "", ""]])

        passo("the cells typed from the keyboard: Tab from M reaches the table")
        azione(txt_m, "SetFocus")
        aspetta("the focus on M", lambda: txt_m.getState().contains(pyatspi.STATE_FOCUSED))
        tasto(TAB)
        # The current cell is the header of b, where the table was set up.
        tasto(GIU)
        tasto(INIZIO)
        righe = [["1", "0", "1", "4"], ["0", "1", "-1", "1"]]
        for i, riga in enumerate(righe, start=1):
            for j, valore in enumerate(riga, start=1):
                tasto(DESTRA)
                for carattere in valore:
                    tasto(ord(carattere))
                aspetta(f"cell ({i}, {j}) to read {valore!r}",
                        lambda: cella(matrice, i, j) == valore, 10)
            tasto(GIU)
            tasto(INIZIO)

        passo("'Risolvi': rank and verdict read from the result boxes")
        azione(controllo(calc, "push button", "Risolvi"), "Press")
        legge(controllo(calc, "text", "Rango"), "Rango(A)=  2")
        legge(controllo(calc, "text", "Determinante o esito"), "Sistema indeterminato")
        controllo(calc, "table", "Soluzione", visibile=False)
        azione(controllo(calc, "push button", "Avanti"), "Press")

        passo("'Avanti', then 'Visualizza Soluzioni:' prints the general solution")
        video = finestra("Soluzione generale")
        azione(controllo(video, "push button", "Visualizza Soluzioni:"), "Press")
        legge(controllo(video, "text", "Soluzione generale"),
              "   X( 1)= 4 -  1 *X( 3)\n   X( 2)= 1 +  1 *X( 3)\n")

        passo("back, N = 2 over the same cells: determinant and solution column")
        azione(controllo(video, "push button", "Indietro"), "Press")
        controllo(calc, "push button", "Avanti", visibile=False)
        scrivi(txt_n, "2")
        azione(controllo(calc, "push button", "Inserisci i dati  Ab"), "Press")
        azione(controllo(calc, "push button", "Risolvi"), "Press")
        legge(controllo(calc, "text", "Rango"), "Rango(A)=  2")
        legge(controllo(calc, "text", "Determinante o esito"), "Det(A)=  1")
        soluz = controllo(calc, "table", "Soluzione")
        aspetta("the solution column", lambda: celle(soluz) == [["   X"], ["  1"], [" -1"]], 10)

        passo("a click into M= clears the table; Ctrl+Z brings it back for 'Risolvi'")
        tabella = celle(matrice)
        clic(txt_m)
        controllo(calc, "table", "Matrice", visibile=False)
        aspetta("the focus on M", lambda: txt_m.getState().contains(pyatspi.STATE_FOCUSED))
        con_ctrl(ord("z"))
        matrice = controllo(calc, "table", "Matrice")
        aspetta("the table back", lambda: celle(matrice) == tabella, 10)
        legge(txt_m, "2")
        azione(controllo(calc, "push button", "Risolvi"), "Press")
        legge(controllo(calc, "text", "Determinante o esito"), "Det(A)=  1")

        passo("'Verifica' opens the exact check; 'Grafico' describes its picture")
        azione(controllo(calc, "push button", "Verifica"), "Press")
        verifica = finestra("Verifica esatta")
        # Read-only rich text reaches the bus as a label with a text interface.
        esatto = controllo(verifica, "label", "Verifica esatta")
        aspetta("the exact solution read out", lambda: "X(2) = -1" in testo(esatto), 10)
        azione(controllo(verifica, "push button", "Indietro"), "Press")
        azione(controllo(calc, "push button", "Grafico"), "Press")
        grafico = finestra("Grafico del sistema")
        aspetta("the picture described", lambda: grafico.description.startswith(
            "Le due rette si incontrano nel punto x = 1, y = -1"), 10)
        azione(controllo(grafico, "push button", "Indietro"), "Press")

        passo("'Passaggi', then Cramer from the list of 'Metodo': D, Dx and Dy read out")
        azione(controllo(calc, "push button", "Passaggi"), "Press")
        passaggi = finestra("Passaggi dell'eliminazione")
        # On Linux a combo box is named by the item it shows; its label stands beside it.
        metodo = controllo(passaggi, "combo box", "Il metodo del programma")
        clic(metodo)  # opens its list, on the item in view
        lista = controllo(passaggi, "list", "")
        aspetta("the list in view", lambda: mostrato(lista), 10)
        tasto(GIU)
        tasto(INVIO)
        aspetta("Cramer chosen", lambda: metodo.name == "Cramer", 10)
        storia = controllo(passaggi, "label", "Metodo di Cramer")
        aspetta("Cramer's rule read out", lambda: all(riga in testo(storia) for riga in (
            "D = 1·1 − 0·0 = 1 − 0 = 1", "y = Dy / D = (-1) / 1 = -1",
            "Conclusione: sistema determinato")), 10)
        azione(controllo(passaggi, "push button", "Indietro"), "Press")

        passo("N = 3 over the same cells: 'Grafico' describes the planes in space")
        scrivi(txt_n, "3")
        azione(controllo(calc, "push button", "Inserisci i dati  Ab"), "Press")
        azione(controllo(calc, "push button", "Risolvi"), "Press")
        legge(controllo(calc, "text", "Determinante o esito"), "Sistema indeterminato")
        azione(controllo(calc, "push button", "Grafico"), "Press")
        grafico = finestra("Grafico del sistema")
        aspetta("the planes described", lambda: grafico.description ==
                "I due piani si tagliano lungo una retta: sistema indeterminato", 10)
        azione(controllo(grafico, "push button", "Indietro"), "Press")

        passo("'Indietro' and 'FINE' end the run")
        azione(controllo(calc, "push button", "Indietro"), "Press")
        intro = finestra("Sistemi di equazioni lineari")
        azione(controllo(intro, "push button", "FINE"), "Press")
        try:
            codice = processo.wait(timeout=20)
        except subprocess.TimeoutExpired:
            raise Fallito("the program is still running after FINE")
        if codice != 0:
            raise Fallito(f"the program ended with {codice}")
        print(f"PASS: {len(passi)} steps of the road through AT-SPI", flush=True)
        return 0
    except Fallito as e:
        print(f"FAIL at '{passi[-1] if passi else 'start'}': {e}", flush=True)
        return 1
    finally:
        if processo.poll() is None:
            processo.kill()
            processo.wait()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(dentro(sys.argv[1]) if os.environ.get(DENTRO) else fuori(os.path.abspath(sys.argv[1])))
