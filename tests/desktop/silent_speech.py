"""A speech server for Orca that makes no sound.

Orca writes every utterance to its debug file ("SPEECH OUTPUT: '...'") before it hands it to a
speech server; the accessibility test reads that file. The ordinary server, speech-dispatcher,
aborts where there is no sound device (a test machine, CI), and Orca then waits on it. Orca
loads the server named by its speechServerFactory setting as a Python module, so the test puts
this directory on Orca's PYTHONPATH and names this module there.
"""

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _instance = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._instance is None:
            SpeechServer._instance = SpeechServer()
        return SpeechServer._instance

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._instance = None

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []
