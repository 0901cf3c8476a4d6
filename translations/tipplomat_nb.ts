<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» er ikke et gyldig flyttall</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ugyldig flyttallsoperasjon</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Flyttallsdivisjon med null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Flyttallsoverflyt</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programikon</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 er et gratisprogram som viser hvor fort du kan bli full.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Skriv inn vekten din:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Skriv inn hvor lenge du har drukket:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>full</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>blackout</translation>
    </message>
    <message>
        <source>death</source>
        <translation>død</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Ny Tipplomat</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Skriv inn alkoholprosenten i flasken:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Skriv inn hvor mye du drakk av denne flasken:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>liter</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Beregn nå</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>Neste &amp;flaske</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Alkohol i blodet</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Innkjøring forbudt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Du kan kjøre så lenge du vil, helt uten problemer. Men husk: drikker du mer, har også du for mye alkohol i blodet. Du har allerede %1 promille.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Du har allerede for mye alkohol i blodet til å kjøre bil. Men du kan fortsatt sykle inn til byen og drikke mer. Du har allerede %1 promille.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Nå er du full: la bilen og sykkelen stå, og gå hjem, eller la en edru venn kjøre deg. Du har %1 promille.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hei, du kan ikke vite at du har drukket så mye, for du husker ikke lenger hva som skjedde. Du burde ha fått en skikkelig blackout. Du har %1 promille.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hei, ikke lek med denne alkoholmåleren. Har du drukket så mye, burde du være død nå (merk deg ordet «burde»). Du har %1 promille.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Jeg tror du er en vanedranker med mye trening. Du vet at det ikke er sunt å være så full, så ta noen dagers pause før du drikker igjen. Du har %1 promille.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Prøv igjen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>%1 promille</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>%1. flaske</translation>
    </message>
</context>
</TS>
