# Installs the Debian packages that bring the peer tools a benchmark compares against.
import os
import shutil
import subprocess


def install_missing(packages_by_command):
    """apt-get installs the package of every command in the map that is not on the PATH."""
    missing = sorted({pkg for cmd, pkg in packages_by_command.items() if not shutil.which(cmd)})
    if not missing:
        return
    print("Installing peer tools:", " ".join(missing), flush=True)
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True, env=env)
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends"] + missing,
                   check=True, env=env, stdin=subprocess.DEVNULL)
