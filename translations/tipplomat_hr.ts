<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ nije valjan broj s pomičnim zarezom</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Nevaljana operacija s pomičnim zarezom</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dijeljenje nulom u operaciji s pomičnim zarezom</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Preljev u operaciji s pomičnim zarezom</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ikona programa</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 besplatan je program koji vam pokazuje koliko se brzo možete napiti.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Unesite svoju težinu:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Unesite koliko ste dugo pili:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>h</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>pijanstvo</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>puknut film</translation>
    </message>
    <message>
        <source>death</source>
        <translation>smrt</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Novi test</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Unesite postotak alkohola u boci:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Unesite koliko ste popili iz ove boce:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>l</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>Iz&amp;računaj</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>&amp;Sljedeća boca</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Alkohol u krvi</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Zabrana prometa u jednom smjeru</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Možete voziti koliko god želite, bez ikakvih problema. Ali upamtite: popijete li još jednu, i vi ćete imati previše alkohola u krvi. Vaši su promili već %1.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Za vožnju auta već imate previše alkohola u krvi. Ali još uvijek možete sjesti na bicikl, otići u grad i piti dalje. Vaši su promili već %1.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Sad ste pijani: ostavite auto i bicikl gdje jesu i idite kući pješice ili neka vas trijezan prijatelj odveze. Vaši promili: %1.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hej, ne možete znati da ste toliko popili jer se više ne sjećate što se događalo. Sigurno vam je dobro puknuo film. Vaši promili: %1.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hej, ne igrajte se ovim alkometrom. Da ste toliko popili, sad biste trebali biti mrtvi (obratite pažnju na „trebali“). Vaši promili: %1.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Mislim da redovito pijete i da ste dobro uvježbani. Znate da ovakvo opijanje nije zdravo, zato napravite nekoliko dana pauze prije nego što opet popijete. Vaši promili: %1.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Pokušaj ponovno</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Sve</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moć</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>Promili: %1</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>%1. boca</translation>
    </message>
</context>
</TS>
