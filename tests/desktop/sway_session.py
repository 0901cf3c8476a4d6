"""A Wayland session for the desktop tests: a private headless sway, with or without Xwayland,
and a keyboard on its seat.

sway runs on its headless backend with the pixman renderer and no input devices, as an
unprivileged user (it refuses to run as root: under root it runs as the user nobody, through
setpriv). Its configuration (written here) sets a 1280 x 1024 output and binds Alt+F4 to close
the focused window, as desktops do; with Xwayland it grants the X server to the user of the test
(xhost), so that the program, run as that user, may connect.

Keys come from virtual_keyboard (virtual_keyboard.c), one client that stays connected for the
whole walk. Windows are read from sway's tree (swaymsg -t get_tree): a window's id is its
container's id, the frame is sway's border and title bar, and `shell` says whether the window
is a native Wayland one ("xdg_shell") or an X11 one on Xwayland ("xwayland"). Screenshots come
from grim.
"""

import json
import os
import pwd
import re
import shutil
import subprocess
import tempfile
import time

SCREEN_SIZE = (1280, 1024)


class SessionFailure(Exception):
    pass


def tools(xwayland):
    """The programs a session needs, besides the keyboard."""
    needed = ["sway", "swaymsg", "grim"]
    if os.geteuid() == 0:
        needed += ["setpriv", "unshare"]
    if xwayland:
        needed += ["Xwayland", "xhost", "xdotool"]
    return needed


def wait_until(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise SessionFailure("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(0.05)


class SwaySession:
    def __init__(self, workdir, xwayland, keyboard):
        self.xwayland = xwayland
        self.sway = None
        self.keyboard = None
        self.home = None
        try:
            self.start(workdir, keyboard)
        except BaseException:
            # Whatever had started goes again: nobody else holds the session to close it.
            self.close()
            raise

    def start(self, workdir, keyboard):
        xwayland = self.xwayland
        # sway's own folder (runtime folder, home, configuration), owned by the user it runs as.
        self.home = tempfile.mkdtemp(prefix="tipplomat-sway-")
        user_switch = []
        if os.geteuid() == 0:
            nobody = pwd.getpwnam("nobody")
            os.chown(self.home, nobody.pw_uid, nobody.pw_gid)
            # sway shares its buffers through POSIX shared memory (shm_open, in /dev/shm). A
            # machine's /dev/shm is open to every user, but in a chroot or a container it can be
            # a plain folder that only root may write to, and sway then dies at its first
            # client. So sway gets a /dev/shm of its own, in a mount namespace of its own. Its
            # mounts are made private first, so that the new /dev/shm stays there; in a chroot,
            # where / is no mount point and cannot be made private, /dev is.
            private_shm = ["unshare", "--mount", "--propagation", "unchanged", "--", "sh", "-c",
                           "{ mount --make-rprivate / 2>/dev/null || mount --make-rprivate /dev; }"
                           ' && mount -t tmpfs -o mode=1777 tmpfs /dev/shm && exec "$@"', "sh"]
            user_switch = private_shm + ["setpriv", "--reuid=%d" % nobody.pw_uid,
                                         "--regid=%d" % nobody.pw_gid, "--clear-groups"]
            # Xwayland, run by that user, would otherwise make the socket folder its own and
            # leave other users' X servers unable to add theirs.
            if xwayland and not os.path.isdir("/tmp/.X11-unix"):
                os.mkdir("/tmp/.X11-unix")
                os.chmod("/tmp/.X11-unix", 0o1777)
        display_file = os.path.join(self.home, "x-display")
        config = [
            "output HEADLESS-1 resolution %dx%d" % SCREEN_SIZE,
            "bindsym Mod1+F4 kill",
            "xwayland " + ("force" if xwayland else "disable"),
        ]
        if xwayland:
            me = pwd.getpwuid(os.geteuid()).pw_name
            config.append("exec sh -c 'xhost +si:localuser:%s && echo \"$DISPLAY\" > %s'"
                          % (me, display_file))
        config_path = os.path.join(self.home, "config")
        with open(config_path, "w") as config_file:
            config_file.write("\n".join(config) + "\n")
        os.chmod(config_path, 0o644)

        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home,
               "XDG_RUNTIME_DIR": self.home, "WLR_BACKENDS": "headless",
               "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1"}
        self.log_path = os.path.join(workdir, "sway.log")
        self.sway = subprocess.Popen(user_switch + ["sway", "-c", config_path], env=env,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=open(self.log_path, "w"))

        def sockets():
            if self.sway.poll() is not None:
                raise SessionFailure("sway ended at start (exit code %d); see %s"
                                     % (self.sway.returncode, self.log_path))
            names = os.listdir(self.home)
            wayland = [name for name in names if re.fullmatch(r"wayland-\d+", name)]
            ipc = [name for name in names if name.startswith("sway-ipc.")]
            return (wayland[0], ipc[0]) if wayland and ipc else None

        wayland, ipc = wait_until(sockets, 15, "sway's sockets")
        # By path, so that a client's own XDG_RUNTIME_DIR does not matter.
        self.wayland_display = os.path.join(self.home, wayland)
        self.ipc_socket = os.path.join(self.home, ipc)
        wait_until(lambda: self.swaymsg("-t", "get_version", check=False), 15,
                   "sway to answer on its socket")
        self.x_display = None
        if xwayland:
            def x_display():
                if os.path.exists(display_file):
                    with open(display_file) as file:
                        return file.read().strip()
                return None
            # On a busy machine Xwayland and the grant once took longer than 15 s to come.
            self.x_display = wait_until(x_display, 60, "Xwayland and the xhost grant")

        self.keyboard = subprocess.Popen(
            [keyboard], env=dict(self.client_environment(), PATH=env["PATH"]),
            stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=open(os.path.join(workdir, "keyboard.log"), "w"), text=True)
        if self.keyboard.stdout.readline().strip() != "ready":
            raise SessionFailure("the virtual keyboard did not start; see %s/keyboard.log"
                                 % workdir)

    def client_environment(self):
        """What a client of this session finds: the Wayland socket, and Xwayland's display."""
        env = {"WAYLAND_DISPLAY": self.wayland_display}
        if self.x_display:
            env["DISPLAY"] = self.x_display
        return env

    def program_environment(self, env):
        """`env` for the program: the session's displays, and no platform named, so that the
        program chooses its own."""
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        env.update(self.client_environment())
        return env

    def swaymsg(self, *arguments, check=True):
        result = subprocess.run(["swaymsg", "-s", self.ipc_socket] + list(arguments),
                                capture_output=True, text=True)
        if check and result.returncode != 0:
            raise SessionFailure("swaymsg %s failed: %s" % (" ".join(arguments),
                                                            result.stdout + result.stderr))
        return result.stdout if result.returncode == 0 else ""

    def views(self):
        """Every window on the screen, as sway describes it."""
        found = []

        def walk(node):
            if node.get("pid") is not None and node.get("visible", True):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(json.loads(self.swaymsg("-t", "get_tree")))
        return found

    def view(self, window):
        for node in self.views():
            if str(node["id"]) == window:
                return node
        raise SessionFailure("no window %s on the screen" % window)

    # The operations the acceptance walk asks of a desktop; windows are container ids.

    def windows(self, pid, title):
        return [str(node["id"]) for node in self.views()
                if node["pid"] == pid and node.get("name") == title]

    def active_window(self):
        """The window that sway has given the keyboard. An X11 window counts only once the X
        server has given it the input focus too: Xwayland hands keys to the X input focus, which
        sway's window manager sets a request later, and until then to the window before."""
        for node in self.views():
            if node.get("focused"):
                if node.get("shell") == "xwayland" and self.x_input_focus() != str(node["window"]):
                    return None
                return str(node["id"])
        return None

    def x_input_focus(self):
        result = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True,
                                env=dict(os.environ, DISPLAY=self.x_display))
        return result.stdout.strip()

    def window_title(self, window):
        return self.view(window).get("name")

    def shell(self, window):
        return self.view(window).get("shell")

    def client_size(self, window):
        rect = self.view(window)["window_rect"]
        return rect["width"], rect["height"]

    def outer_frame(self, window):
        """(left, top, width, height) of the window with sway's border and its title bar."""
        node = self.view(window)
        rect, title = node["rect"], node["deco_rect"]
        return (rect["x"], rect["y"] - title["height"], rect["width"],
                rect["height"] + title["height"])

    def activate(self, window):
        """Gives a window the focus, as a click on it would. Returns once sway has given the
        window the keyboard (active_window): every key sent from then on goes to that window, in
        order.

        Qt makes the window its active one only a round trip later, and keys typed at once reach
        the window before that, as a quick hand's do; the program takes them as it takes keys in
        its active window, so the walk does not wait for Qt."""
        self.swaymsg("[con_id=%s] focus" % window)
        wait_until(lambda: self.active_window() == window, 5, "the window to take the focus")

    def send(self, command):
        self.keyboard.stdin.write(command + "\n")
        self.keyboard.stdin.flush()
        answer = self.keyboard.stdout.readline().strip()
        if answer != "ok":
            raise SessionFailure("virtual keyboard, %r: %s" % (command, answer or "no answer"))

    def keys(self, *names):
        for name in names:
            self.send("key " + name)
            # As a person types: the program handles each key before the next one comes.
            time.sleep(0.04)

    def type_text(self, text):
        for character in text:
            self.send("type " + character)
            time.sleep(0.04)

    def screenshot(self, path, window=None):
        env = dict(os.environ, **self.client_environment())
        if window:
            left, top, width, height = self.outer_frame(window)
            geometry = ["-g", "%d,%d %dx%d" % (left, top, width, height)]
        else:
            geometry = []
        subprocess.run(["grim"] + geometry + [path], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        if self.keyboard:
            self.keyboard.stdin.close()
            try:
                self.keyboard.wait(5)
            except subprocess.TimeoutExpired:
                self.keyboard.kill()
                self.keyboard.wait()
        if self.sway:
            self.sway.terminate()
            try:
                self.sway.wait(10)
            except subprocess.TimeoutExpired:
                self.sway.kill()
                self.sway.wait()
        if self.home:
            shutil.rmtree(self.home, ignore_errors=True)
